// Runs the current thread above normal priority while it lives, so that animations stay smooth beside the engine's
// work. Destroy it on the thread that made it.
#pragma once

#include <windows.h>

namespace tidex {

class CRaisedPriority {
 public:
  CRaisedPriority() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_ABOVE_NORMAL); }
  ~CRaisedPriority() { SetThreadPriority(GetCurrentThread(), m_previous); }
  CRaisedPriority(const CRaisedPriority&) = delete;
  CRaisedPriority& operator=(const CRaisedPriority&) = delete;

 private:
  const int m_previous = GetThreadPriority(GetCurrentThread());
};

}  // namespace tidex
