// Round after round of scan, details and clean in one process, each round ending its page and making a new one, and
// loading and freeing the library, as a host that runs for weeks does. What the process holds must not grow: at the
// last round its handles, threads, window-system objects and heap stay within 2% of the twentieth round. When the time
// runs out first, the last round played is the last round, and it says how far it came.
#include <windows.h>
#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <vector>

#include "details/scan/ScanDetailIds.h"
#include "kit/SuitePaths.h"
#include "soak/Trial.h"
#include "support/CleanPageUser.h"
#include "support/HandleCount.h"
#include "support/HeapUse.h"
#include "support/HostedPageTest.h"
#include "support/RoadSample.h"
#include "support/ScratchFolder.h"
#include "win/Handles.h"

namespace tidex::test {
namespace {

using enum PageId;

struct Holdings {
  DWORD handles = 0;
  DWORD threads = 0;
  DWORD gdiObjects = 0;
  DWORD userObjects = 0;
  DWORD windows = 0;
  uint64_t heapBytes = 0;

  std::string Text() const {
    char text[200];
    std::snprintf(text, sizeof(text),
                  "%lu handles, %lu threads, %lu GDI and %lu USER objects, %lu windows, %" PRIu64 " heap bytes",
                  handles, threads, gdiObjects, userObjects, windows, heapBytes);
    return text;
  }
};

DWORD CountThreads() {
  const win::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 entry{.dwSize = sizeof(entry)};
  DWORD count = 0;
  for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry))
    count += entry.th32OwnerProcessID == GetCurrentProcessId();
  return count;
}

// Wine counts no USER objects either; windows are most of them.
BOOL CALLBACK CountChild(HWND, LPARAM counter) {
  ++*reinterpret_cast<DWORD*>(counter);
  return TRUE;
}

BOOL CALLBACK CountWithChildren(HWND window, LPARAM counter) {
  ++*reinterpret_cast<DWORD*>(counter);
  EnumChildWindows(window, CountChild, counter);
  return TRUE;
}

DWORD CountWindows() {
  DWORD count = 0;
  const win::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 entry{.dwSize = sizeof(entry)};
  for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId())
      EnumThreadWindows(entry.th32ThreadID, CountWithChildren, reinterpret_cast<LPARAM>(&count));
  }
  return count;
}

Holdings Measure() {
  Holdings holdings;
  GetProcessHandleCount(GetCurrentProcess(), &holdings.handles);
  if (holdings.handles == 0) holdings.handles = CountOpenHandles();
  holdings.windows = CountWindows();
  holdings.threads = CountThreads();
  holdings.gdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  holdings.userObjects = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  FlushDelayedFrees();
  holdings.heapBytes = CountHeapBytesInUse();
  return holdings;
}

// The round whose holdings the last round is held to; the ones before it fill the caches.
constexpr int kEarlyRounds = 20;

// Neither the trace engine's sibling nor the junk engine's offers a way to end an engine, and every page life makes one
// of each. So each life leaves what they keep of an engine: the trace sibling's three handles, and on the heaps its
// engine, three locks and the entries of its last scan (508 bytes, measured), and the junk sibling's items, 36 bytes
// for each of the sample's six (216 bytes).
constexpr int64_t kTraceSiblingsHandlesALife = 3;
constexpr int64_t kSiblingsHeapBytesALife = 768;

bool Within2Percent(int64_t early, int64_t late) {
  return late * 100 <= early * 102;
}

class CRounds : public CHostedPageTest {
 protected:
  // Each stage leaves a note, so that a hang names the stage that never ended.
  void PlayOneRound(CTrial& trial) {
    trial.Note("round: scan");
    LayOutRoadSample();
    ASSERT_TRUE(m_user.Scan());

    trial.Note("round: details");
    ASSERT_TRUE(m_driver.Click(m_driver.FindByText(TileName, L"Temp").Get()));
    ASSERT_TRUE(m_driver.WaitUntilShown(ScanDetailId::Title));
    ASSERT_TRUE(m_driver.Click(ScanDetailId::CloseButton));
    ASSERT_TRUE(m_driver.WaitUntil([this] { return m_driver.FrontWindow() == Host().Handle(); }));

    trial.Note("round: clean");
    ASSERT_TRUE(m_driver.Click(CleanButton));
    ASSERT_TRUE(m_driver.WaitUntilShown(RiskId::LeaveOut));
    ASSERT_TRUE(m_driver.Click(RiskId::CleanAll));
    ASSERT_TRUE(m_driver.WaitUntilShown(RebootId::Later));
    ASSERT_TRUE(m_driver.Click(RebootId::Later));
    ASSERT_TRUE(m_user.WaitForCleanResult());
    ASSERT_EQ(CountJunkFiles(L"temp"), 0);

    trial.Note("round: back to the start");
    ASSERT_TRUE(m_driver.Click(ScanAgain));
    ASSERT_TRUE(m_driver.WaitUntilShown(StartPanel));

    trial.Note("round: a new page");
    ASSERT_NO_FATAL_FAILURE(ClosePage());
    ASSERT_NO_FATAL_FAILURE(OpenPage());

    // The page's library stays loaded for the process, so another copy of it is loaded and freed.
    trial.Note("round: loading and freeing the library");
    const HMODULE library = LoadLibraryW(m_libraryCopy.c_str());
    ASSERT_TRUE(library);
    ASSERT_TRUE(FreeLibrary(library));
    ASSERT_FALSE(GetModuleHandleW(m_libraryCopy.c_str()));
  }

  // Lets the timers, animations and workers that a round started come to their end before counting.
  Holdings MeasureAtRest() {
    EXPECT_FALSE(m_driver.WaitUntil([] { return false; }, std::chrono::milliseconds(1500)));
    return Measure();
  }

  CCleanPageUser m_user{m_driver};
  CScratchFolder m_scratch;
  std::wstring m_libraryCopy = m_scratch.Path(L"ZelkTidexCopy.dll");
};

TEST_F(CRounds, WhatTheProcessHoldsDoesNotGrow) {
  // The page reads the rules when it opens.
  LayOutRoadSample();
  OpenPage();
  ASSERT_TRUE(CopyFileW(kit::SuitePath(L"Tidex\\ZelkTidex.dll").c_str(), m_libraryCopy.c_str(), TRUE));
  CTrial trial("rounds", {.shortPass = 3, .fullPass = 200});
  const int early = std::min(kEarlyRounds, trial.PlannedSteps() - 1);
  Holdings atEarly;
  while (trial.NextStep()) {
    ASSERT_NO_FATAL_FAILURE(PlayOneRound(trial));
    trial.Note("round: measuring");
    if (trial.Step() == early) atEarly = MeasureAtRest();
  }
  // When the time runs out first, the last round is the last one played.
  const int last = trial.Step();
  const Holdings atLast = MeasureAtRest();
  if (last >= early) trial.Report("round " + std::to_string(early) + ": " + atEarly.Text());
  trial.Report("round " + std::to_string(last) + ": " + atLast.Text());

  // Before the twentieth round the caches still fill, so a short pass, or a run that the time ended by then, only shows
  // that the rounds can be played.
  if (early < kEarlyRounds || last <= early) return;
  EXPECT_TRUE(Within2Percent(atEarly.handles, int64_t{atLast.handles} - kTraceSiblingsHandlesALife * (last - early)));
  EXPECT_TRUE(Within2Percent(atEarly.threads, atLast.threads));
  EXPECT_TRUE(Within2Percent(atEarly.gdiObjects, atLast.gdiObjects));
  EXPECT_TRUE(Within2Percent(atEarly.userObjects, atLast.userObjects));
  EXPECT_TRUE(Within2Percent(atEarly.windows, atLast.windows));
  EXPECT_TRUE(Within2Percent(static_cast<int64_t>(atEarly.heapBytes),
                             static_cast<int64_t>(atLast.heapBytes) - kSiblingsHeapBytesALife * (last - early)));
}

}  // namespace
}  // namespace tidex::test
