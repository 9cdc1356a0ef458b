/* A module that takes thread-local storage slots when asked, as a library with many of its own would. */
#include <windows.h>

__declspec(dllexport) int TakeSlots(int count) {
  int taken = 0;
  while (taken < count && TlsAlloc() != TLS_OUT_OF_INDEXES) ++taken;
  return taken;
}
