// The stand-in for the clean-repair program: it writes its start to the journal.
#include <windows.h>

#include <string>

#include "kit/Journal.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* commandLine, int) {
  kit::Journal::Write(L"start-program", std::wstring(L"Mendhand.exe ") + commandLine);
  return 0;
}
