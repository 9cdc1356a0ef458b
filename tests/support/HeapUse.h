// How many bytes the process's heaps hold in use.
#pragma once

#include <cstdint>

namespace tidex::test {

// The sum over every heap of the process, walked under its lock.
uint64_t CountHeapBytesInUse();

// With heap checking on, a heap keeps the last blocks freed on it for a while, taken, before it frees them for real;
// enough small frees push those out, so that a count that follows sees only what is still in use.
void FlushDelayedFrees();

}  // namespace tidex::test
