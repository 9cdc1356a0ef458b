// Calls that run after a delay, once or repeatedly, in the message loop of the thread that scheduled them. Schedule and
// cancel a call on the same thread. Most code wants ScopedDelayCall.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>

#include "win/Sync.h"

namespace tidex {

class CDelayCall {
 public:
  // Never 0 and, unlike the system's timer ids, never used twice: a stale id cannot cancel somebody else's call.
  using TimerId = UINT_PTR;

  static CDelayCall& GetInstance();

  // 0 when no timer could be made. The callback may schedule and cancel calls, its own included.
  TimerId SetTimer(UINT milliseconds, std::function<void()> callback, bool repeat);
  // Sets the id to 0. Harmless for 0 and for a call that has already run.
  void KillTimer(TimerId* id);
  bool IsScheduled(TimerId id);

 private:
  struct Entry {
    TimerId id;
    std::shared_ptr<std::function<void()>> callback;  // shared, because it may cancel itself while it runs
    bool repeat;
  };

  CDelayCall() = default;

  static void CALLBACK TimerProc(HWND window, UINT message, UINT_PTR systemId, DWORD time);
  void Fire(UINT_PTR systemId);

  win::CCriticalSection m_lock;
  std::map<UINT_PTR, Entry> m_entries;  // by the system's id
  std::map<TimerId, UINT_PTR> m_systemIds;
  TimerId m_lastId = 0;
};

// Owns at most one delayed call and cancels it when it goes, so the callback may capture the owner's `this`. The
// callback may restart or destroy this object.
class ScopedDelayCall {
 public:
  ScopedDelayCall() = default;
  ScopedDelayCall(const ScopedDelayCall&) = delete;
  ScopedDelayCall& operator=(const ScopedDelayCall&) = delete;
  ~ScopedDelayCall() { Cancel(); }

  // Both cancel the earlier call first. False when no timer could be made.
  bool Start(UINT milliseconds, std::function<void()> callback);
  bool StartRepeating(UINT milliseconds, std::function<void()> callback);
  void Cancel();
  // False again by the time a one-shot callback runs.
  bool IsPending() const;

 private:
  CDelayCall::TimerId m_id = 0;
};

}  // namespace tidex
