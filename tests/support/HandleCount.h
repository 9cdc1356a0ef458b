// How many handles the process holds.
#pragma once

#include <windows.h>

namespace tidex::test {

// Wine answers 0 for the process's handle count, so this probes the handle table itself.
DWORD CountOpenHandles();

}  // namespace tidex::test
