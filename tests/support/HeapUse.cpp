#include "support/HeapUse.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <vector>

namespace tidex::test {

uint64_t CountHeapBytesInUse() {
  std::vector<HANDLE> heaps(256);
  heaps.resize(std::min<DWORD>(GetProcessHeaps(heaps.size(), heaps.data()), heaps.size()));
  uint64_t bytes = 0;
  for (const HANDLE heap : heaps) {
    if (!HeapLock(heap)) continue;
    // Wine's walk can come back to a region that it has shown already, and then shows it again for ever. What lies
    // in it has been counted by then, so the walk of that heap ends there. Nothing here allocates while a heap is
    // locked, since that could change the heap under the walk.
    std::array<void*, 1024> regions{};
    size_t regionCount = 0;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry)) {
      if (entry.wFlags & PROCESS_HEAP_REGION) {
        const auto seen = regions.begin() + regionCount;
        if (std::find(regions.begin(), seen, entry.lpData) != seen || regionCount == regions.size()) break;
        regions[regionCount++] = entry.lpData;
      }
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
    HeapUnlock(heap);
  }
  return bytes;
}

void FlushDelayedFrees() {
  constexpr int kBlocks = 2048;
  std::vector<HANDLE> heaps(256);
  heaps.resize(std::min<DWORD>(GetProcessHeaps(heaps.size(), heaps.data()), heaps.size()));
  std::vector<void*> blocks(kBlocks);
  for (const HANDLE heap : heaps) {
    for (void*& block : blocks) block = HeapAlloc(heap, 0, 8);
    for (void* const block : blocks) HeapFree(heap, 0, block);
  }
}

}  // namespace tidex::test
