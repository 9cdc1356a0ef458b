// Asking the suite's main program for things, and keeping its window informed. UI thread.
#pragma once

#include <windows.h>

#include <suite/MainWindow.h>

#include <string_view>

namespace tidex {

// Starts the suite's main program on one of its functions. Nothing visible happens when it is missing.
void RunMainProgramFunction(std::wstring_view function);

// Null while there is none. The first window found stays the answer, even after it has been closed.
HWND GetMainWindow();

// Sends the page's state record. 0 without a main window and when it does not answer within half a second.
LRESULT NotifyMainWindow(PageStateKind kind, int value = 0);

}  // namespace tidex
