// Locks and events.
#pragma once

#include <windows.h>

#include <mutex>

#include "win/Handles.h"

namespace win {

// A recursive lock; take it with std::scoped_lock or std::unique_lock.
class CCriticalSection {
 public:
  CCriticalSection() { InitializeCriticalSection(&m_section); }
  ~CCriticalSection() { DeleteCriticalSection(&m_section); }
  CCriticalSection(const CCriticalSection&) = delete;
  CCriticalSection& operator=(const CCriticalSection&) = delete;

  void lock() { EnterCriticalSection(&m_section); }
  void unlock() { LeaveCriticalSection(&m_section); }

 private:
  CRITICAL_SECTION m_section;
};

enum class EventReset { Auto, Manual };

// An unnamed event that starts unsignalled. False when it could not be created.
class CEvent {
 public:
  explicit CEvent(EventReset reset = EventReset::Auto)
      : m_handle(CreateEventW(nullptr, reset == EventReset::Manual, FALSE, nullptr)) {}

  explicit operator bool() const { return static_cast<bool>(m_handle); }
  HANDLE get() const { return m_handle.get(); }

  void Set() const { SetEvent(get()); }
  void Reset() const { ResetEvent(get()); }
  // True when the event was signalled in time.
  bool Wait(DWORD milliseconds = INFINITE) const { return WaitForSingleObject(get(), milliseconds) == WAIT_OBJECT_0; }

 private:
  UniqueHandle m_handle;
};

}  // namespace win
