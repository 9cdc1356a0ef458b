// The stand-in for the hidden window of the suite's real-time monitor. It cleans nothing: what it is told goes to the
// journal's topic "monitor", as "load NAME" and "settings-changed WPARAM". UI thread.
#pragma once

#include "win/Window.h"

namespace host {

class CMonitorWindow final : public win::CWindowImpl {
 public:
  CMonitorWindow();

 private:
  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace host
