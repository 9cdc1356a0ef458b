// The stand-in for the suite's main program.
//   Tessavar.exe              shows the clean page
//   Tessavar.exe NAME         and sends it a navigation command, such as qinglilaji
//   Tessavar.exe /SWITCH...   and sends it the command line
// The suite's other functions ("/funname=...") are not here, so a request for one only goes to the journal.
#include <windows.h>
#include <ole2.h>

#include <string>

#include "host/window/HostWindow.h"
#include "host/window/MonitorWindow.h"
#include "kit/Journal.h"
#include "sample/Sample.h"
#include "win/ScopeExit.h"
#include "win/Strings.h"

namespace {

void RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* commandLine, int) {
  const std::wstring arguments(win::Trim(commandLine));
  if (arguments.starts_with(L"/funname=")) {
    kit::Journal::Write(L"start-program", L"Tessavar.exe " + arguments);
    return 0;
  }

  OleInitialize(nullptr);
  const win::ScopeExit leaveOle(OleUninitialize);
  if (!sample::Exists()) sample::LayOut();

  const host::CMonitorWindow monitor;
  // Quitting first lets every modal loop of the page unwind before the page goes.
  host::CHostWindow window([] { PostQuitMessage(0); });
  if (!window.Open() || !window.OpenPage()) {
    MessageBoxW(nullptr, L"程序文件不完整，无法启动。", L"Tessavar", MB_ICONERROR);
    return 1;
  }
  if (!arguments.empty()) window.Navigate(arguments.starts_with(L'/') ? L"commandline:" + arguments : arguments);

  RunMessageLoop();
  return 0;
}
