// How many bytes the process's heaps hold in use.
#pragma once

#include <cstdint>

namespace tidex::test {

// The sum over every heap of the process, walked under its lock.
uint64_t CountHeapBytesInUse();

}  // namespace tidex::test
