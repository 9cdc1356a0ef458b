// The 50 ms beat of the timer-driven animations. UI thread only.
#pragma once

#include "core/threads/DelayCall.h"

namespace tidex {

class IAnimThreadCallback {
 public:
  virtual void OnAnimTimer() = 0;

 protected:
  ~IAnimThreadCallback() = default;
};

class CAnimTimer {
 public:
  explicit CAnimTimer(IAnimThreadCallback& callback) : m_callback(callback) {}

  // Leaves a running timer in its beat.
  void Start() {
    if (!IsRunning()) m_tick.StartRepeating(kTickMs, [this] { m_callback.OnAnimTimer(); });
  }
  void Stop() { m_tick.Cancel(); }
  bool IsRunning() const { return m_tick.IsPending(); }

 private:
  static constexpr UINT kTickMs = 50;

  IAnimThreadCallback& m_callback;
  ScopedDelayCall m_tick;
};

}  // namespace tidex
