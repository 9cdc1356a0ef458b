// The part of a data engine that its components and its data manager may see. They share it, so it is still there for a
// thread that outlasts the engine. Any thread.
#pragma once

#include <tidex/DataEngine.h>

#include <atomic>

#include "win/Com.h"
#include "win/Sync.h"

namespace tidex {

class CEngineContext {
 public:
  // The suite's health check uses the engine in this mode. It is never left.
  void EnterCheckUpMode() { m_checkUpMode = true; }
  bool IsCheckUpMode() const { return m_checkUpMode; }

  // How long check-up mode leaves a cleaned item unscanned; 0 when not set.
  void SetRecentCleanMinutes(int minutes) { m_recentCleanMinutes = minutes; }
  int GetRecentCleanMinutes() const { return m_recentCleanMinutes; }

  // The callback of the latest request. Null when that gave none, and after Uninit.
  ComPtr<IDataCallback> GetCallback() const {
    std::scoped_lock lock(m_lock);
    return m_callback;
  }
  void SetCallback(ComPtr<IDataCallback> callback) {
    std::scoped_lock lock(m_lock);
    m_callback.Swap(callback);
  }

 private:
  std::atomic<bool> m_checkUpMode = false;
  std::atomic<int> m_recentCleanMinutes = 0;
  mutable win::CCriticalSection m_lock;
  ComPtr<IDataCallback> m_callback;
};

}  // namespace tidex
