// Stand-in for the suite's edition query.
#include <suite/Kadrix.h>

#include "kit/StandInOptions.h"
#include "win/Guard.h"

extern "C" BOOL __stdcall IsEntVersion() {
  return win::Guard(FALSE, [] { return kit::StandInOptions::Number(L"Kadrix", L"Enterprise", FALSE); });
}
