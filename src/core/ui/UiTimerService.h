// Repeating timers on the UI engine's main-thread timer object. UI thread.
// There is one timer for each procedure, so starting one for a second context stops the first.
#pragma once

#include <suite/Vistrel.h>

#include <map>

namespace tidex {

class UiTimerService {
 public:
  using TimerProc = IMainThreadClub::TimerProc;

  // Lives until the process ends.
  static UiTimerService& GetInstance();

  // False when the engine offers no timer.
  bool Register(TimerProc proc, void* context, UINT milliseconds);
  // Leaves a timer alone that has since been started for another context.
  void Unregister(TimerProc proc, const void* context);

 private:
  struct Timer {
    HANDLE handle;
    void* context;
  };

  UiTimerService() = default;

  IMainThreadClub* m_club = nullptr;
  std::map<TimerProc, Timer> m_timers;
};

}  // namespace tidex
