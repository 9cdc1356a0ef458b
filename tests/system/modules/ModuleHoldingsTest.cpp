// A host that runs for weeks loads and frees the library, and makes and ends engines through its exports: neither may
// leave handles or memory behind. Handles are counted by walking the handle table, and memory as the blocks in use on
// every heap and as private bytes, since the system counts only touched pages as private bytes.
#include <windows.h>
#include <gtest/gtest.h>
#include <psapi.h>
#include <tidex/DataEngine.h>
#include <tidex/Exports.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <functional>
#include <vector>

#include "kit/SuitePaths.h"
#include "support/HandleCount.h"
#include "support/HeapUse.h"
#include "support/ReportRecorder.h"
#include "win/Com.h"
#include "win/Files.h"
#include "win/Module.h"

namespace tidex::test {
namespace {

struct Holdings {
  int64_t handles = 0;
  int64_t privateBytes = 0;
  int64_t heapBytes = 0;
};

Holdings Measure() {
  FlushDelayedFrees();
  PROCESS_MEMORY_COUNTERS_EX memory{.cb = sizeof(memory)};
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof(memory));
  // Wine leaves the private bytes 0 and gives them as the commit charge, which is the same figure on Windows.
  return {.handles = CountOpenHandles(),
          .privateBytes = static_cast<int64_t>(memory.PrivateUsage ? memory.PrivateUsage : memory.PagefileUsage),
          .heapBytes = static_cast<int64_t>(CountHeapBytesInUse())};
}

// What `rounds` of `round` leave behind, after warm-up rounds that fill what the process keeps once.
Holdings Growth(const char* what, int rounds, const std::function<void()>& round) {
  constexpr int kWarmUpRounds = 10;
  for (int index = 0; index < kWarmUpRounds && !testing::Test::HasFatalFailure(); ++index) round();
  const Holdings before = Measure();
  for (int index = 0; index < rounds && !testing::Test::HasFatalFailure(); ++index) round();
  const Holdings after = Measure();
  const Holdings growth{.handles = after.handles - before.handles,
                        .privateBytes = after.privateBytes - before.privateBytes,
                        .heapBytes = after.heapBytes - before.heapBytes};
  std::printf("%d %s: %+" PRId64 " handles, %+" PRId64 " KiB private, %+" PRId64 " KiB on the heaps\n", rounds, what,
              growth.handles, growth.privateBytes / 1024, growth.heapBytes / 1024);
  return growth;
}

constexpr int64_t kMegabyte = 1024 * 1024;
constexpr int64_t kSpareHandles = 10;

std::wstring LibraryPath() {
  return kit::SuitePath(L"Tidex\\ZelkTidex.dll");
}

TEST(ModuleHoldings, LoadsAndFreesOfTheLibraryLeaveNothingBehind) {
  const Holdings growth = Growth("loads and frees", 300, [] {
    const HMODULE library = LoadLibraryW(LibraryPath().c_str());
    ASSERT_TRUE(library);
    ASSERT_TRUE(FreeLibrary(library));
  });
  EXPECT_LE(growth.handles, kSpareHandles);
  EXPECT_LE(growth.heapBytes, kMegabyte);
  // Under Wine's heap checking, which the tests run with, the private bytes grew by 1 to 4 MB here, as more of what was
  // freed stays committed, and by 0.5 MB without it. So they are held to the bound in a plain run.
  if (win::GetEnvironmentText(L"WINEDEBUG").find(L"heap") == std::wstring::npos) {
    EXPECT_LE(growth.privateBytes, kMegabyte);
  }
}

// What the thread library kept of each load is too little for the first test to see: the 184-byte record of the thread
// that frees the library, and the 20-byte state of each of the runtimes' three static locks. Now nothing is left.
TEST(ModuleHoldings, AFreeOfTheLibraryLeavesNotEvenTheThreadLibrarysSmallBlocks) {
  constexpr int kLoads = 100;
  constexpr int64_t kBytesALoad = 16;
  const Holdings growth = Growth("loads and frees", kLoads, [] {
    const HMODULE library = LoadLibraryW(LibraryPath().c_str());
    ASSERT_TRUE(library);
    ASSERT_TRUE(FreeLibrary(library));
  });
  EXPECT_LT(growth.heapBytes, kLoads * kBytesALoad);
}

// Each life loads and frees the engine's sibling modules of its own. The trace engine's sibling keeps three handles of
// every engine that it made, since it offers no way to end one. The install root is left as the build lays it out:
// with the sample's junk, the junk stand-in would keep the items of every engine too, for the same reason.
TEST(ModuleHoldings, LivesOfAnEngineLeaveNothingBehindButTheTraceSiblingsOwn) {
  const HMODULE library = LoadLibraryW(LibraryPath().c_str());
  ASSERT_TRUE(library);
  const auto createInterface = win::GetExport<TidexCreateInterfaceFn>(library, "CreateInterface");
  constexpr int kLives = 100;
  constexpr int64_t kTraceSiblingsHandles = 3;
  const Holdings growth = Growth("engine lives", kLives, [createInterface] {
    IDataEngine* engine = nullptr;
    ASSERT_EQ(createInterface(__uuidof(IDataEngine), reinterpret_cast<void**>(&engine)), S_OK);
    const auto reports = win::MakeCom<CReportRecorder>();
    EXPECT_TRUE(engine->Init(reports.Get()));
    EXPECT_TRUE(engine->Scan(TRUE, reports.Get()));
    EXPECT_TRUE(reports->WaitForEnd());
    engine->Uninit();
    engine->Release();
  });
  FreeLibrary(library);
  EXPECT_LE(growth.handles, kSpareHandles + kTraceSiblingsHandles * kLives);
  EXPECT_LE(growth.privateBytes, kMegabyte);
  EXPECT_LE(growth.heapBytes, kMegabyte);
}

}  // namespace
}  // namespace tidex::test
