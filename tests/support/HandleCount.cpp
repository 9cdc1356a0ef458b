#include "support/HandleCount.h"

#include <cstdint>

namespace tidex::test {

DWORD CountOpenHandles() {
  DWORD count = 0;
  DWORD flags = 0;
  for (uintptr_t value = 4; value < 0x40000; value += 4)
    count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != FALSE;
  return count;
}

}  // namespace tidex::test
