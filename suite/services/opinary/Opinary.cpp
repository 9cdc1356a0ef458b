// Stand-in for the suite's feedback tool. It writes each argument to the journal, then their number, and ends.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "kit/Journal.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return 1;
  for (int i = 1; i < count; ++i) kit::Journal::Write(L"feedback-argument", arguments[i]);
  kit::Journal::Write(L"feedback", std::to_wstring(count - 1));
  LocalFree(arguments);
  return 0;
}
