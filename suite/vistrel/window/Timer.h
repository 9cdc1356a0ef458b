// A repeating timer of the calling thread, which stops when it is destroyed. UI thread.
#pragma once

#include <windows.h>

#include <functional>

namespace vistrel {

class CTimer {
 public:
  CTimer() = default;
  ~CTimer() { Stop(); }
  CTimer(const CTimer&) = delete;
  CTimer& operator=(const CTimer&) = delete;

  // The tick may stop, restart or destroy the timer.
  void Start(UINT milliseconds, std::function<void()> tick);
  void Stop();
  bool IsRunning() const { return m_id != 0; }

 private:
  UINT_PTR m_id = 0;
};

}  // namespace vistrel
