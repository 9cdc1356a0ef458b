// Stand-in for the suite's software manager. It downloads nothing: its arguments go to the journal.
#include <windows.h>

#include "kit/Journal.h"
#include "win/Format.h"
#include "win/Guard.h"
#include "win/Strings.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
  const bool written =
      win::Guard([&] { kit::Journal::Write(L"start-program", win::Format(L"Pakhub.exe %s", win::Trim(arguments))); });
  return written ? 0 : 1;
}
