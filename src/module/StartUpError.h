// The end of a page that cannot start because the installation is damaged. UI thread.
#pragma once

#include <windows.h>

namespace tidex {

// The code that the user is shown names the step that failed.
enum class StartUpError : int {
  MainFrame = 101,
  ResourceTable = 201,
  DataEngine = 301,
  TopPanel = 401,
  SiteEngine = 501,
  PageControls = 601,
};

// Tells the user, opens the maker's home page for a new download, and terminates the host process.
void FailStartUp(HWND hostWindow, StartUpError error);

}  // namespace tidex
