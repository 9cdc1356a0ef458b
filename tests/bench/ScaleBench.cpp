// Times the work that grows with the findings at 500 and at 5,000 of them, side by side in one run: loading the rules
// and scanning through the library's data engine, the page's work on the UI thread while it fills the scan list,
// opening a cloud detail dialog and its select-all box. Then the longest single message that the UI thread handles
// during a scan of 200 and of 20,000 files, and the timers that an idle page keeps running.
//
// Time on the UI thread is the sum of what its message handlers took, so the page's report pacing, which waits between
// messages, is left out; the UI thread's share of the page scan of 500 findings sets that sum against the scan's length
// on the clock. Memory is what the process heaps hold in use.
#include <windows.h>

#include <suite/Vistrel.h>
#include <tidex/DataEngine.h>
#include <tidex/Exports.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "details/cloud/CloudDetailIds.h"
#include "kit/SuitePaths.h"
#include "sample/Junk.h"
#include "support/CleanPageUser.h"
#include "support/HeapUse.h"
#include "support/ReportRecorder.h"
#include "support/SampleState.h"
#include "support/SharedHost.h"
#include "support/WindowDriver.h"
#include "win/Com.h"
#include "win/Format.h"
#include "win/Module.h"
#include "win/Strings.h"

namespace tidex::test {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kSmall = 500;
constexpr int kLarge = 5'000;
constexpr int kFilesPerFolder = 10;
constexpr wchar_t kCloudTile[] = L"安装包";
constexpr auto kIdleWatch = std::chrono::seconds(3);

double HeapInUse() {
  return static_cast<double>(CountHeapBytesInUse());
}

struct Cost {
  Milliseconds time{};
  double bytes = 0;
};

// `count` tiles of one file each, and a cloud tile of `count` files in folders of ten.
void LayOutFindings(int count) {
  std::string groups;
  for (int index = 0; index < count; ++index)
    groups +=
        win::ToUtf8(win::Format(L"<group id=\"g%d\" name=\"Tile %d\"><item id=\"i%d\"/></group>", index, index, index));
  ResetToEmptySample(
      R"(<component id="1" unit="1" defcheck="1"><category id="101" name="System">)" + groups +
      R"(<group id="cloud" name="安装包" icon="IDR_ITEM_CLOUD" cloud="1"><item id="c1" cloud="1"/></group>)"
      R"(</category><category id="102" name="Empty"><group id="g_none"><item id="none"/></group>)"
      R"(</category></component>)");
  for (int index = 0; index < count; ++index) sample::AddJunk({win::Format(L"i%d", index), {{L"a.tmp", 100}}});
  std::vector<sample::JunkFile> files;
  for (int index = 0; index < count; ++index)
    files.push_back({win::Format(L"d%d\\f%d.msi", index / kFilesPerFolder, index), 10});
  sample::AddJunk({L"c1", files});
}

struct EngineCosts {
  Cost load, scan;
};

EngineCosts ThroughTheDataEngine(HMODULE library) {
  ComPtr<IDataEngine> engine;
  win::GetExport<TidexCreateInterfaceFn>(library, "CreateInterface")(__uuidof(IDataEngine),
                                                                     reinterpret_cast<void**>(engine.GetAddressOf()));
  const auto reports = win::MakeCom<CReportRecorder>();
  EngineCosts costs;
  const double before = HeapInUse();
  auto start = Clock::now();
  if (!engine || !engine->Init(nullptr)) return costs;
  costs.load = {Clock::now() - start, HeapInUse() - before};
  const double loaded = HeapInUse();
  start = Clock::now();
  engine->Scan(FALSE, reports.Get());
  costs.scan = {Clock::now() - start, HeapInUse() - loaded};
  engine->Uninit();
  return costs;
}

// Sums and the longest of what the UI thread's handlers took, and the timers that fired, while it listens.
class CUiThreadClock {
 public:
  explicit CUiThreadClock(CWindowDriver& driver) : m_driver(driver) {
    m_driver.ObserveDispatches([this](const MSG& message, Clock::duration took) {
      m_busy += took;
      if (took > m_longest) {
        m_longest = took;
        m_longestMessage = message;
      }
      // A thread's timer is told by its procedure, a window's by the window.
      if (message.message == WM_TIMER)
        ++m_timers[{message.hwnd, message.hwnd ? message.wParam : static_cast<WPARAM>(message.lParam)}];
    });
  }
  ~CUiThreadClock() { m_driver.ObserveDispatches(nullptr); }

  void Reset() {
    m_busy = m_longest = {};
    m_timers.clear();
  }
  Milliseconds Busy() const { return m_busy; }
  Milliseconds Longest() const { return m_longest; }
  std::wstring LongestMessage() const {
    wchar_t className[64] = L"";
    GetClassNameW(m_longestMessage.hwnd, className, static_cast<int>(std::size(className)));
    return win::Format(L"message %u to %s, %u, %u", m_longestMessage.message, className,
                       static_cast<unsigned>(m_longestMessage.wParam), static_cast<unsigned>(m_longestMessage.lParam));
  }
  // The timers by their window's class, or by the module of their procedure for a thread's timers, with how often
  // they fired: "ZelkTidex.dll x30". A thread's timer may show a new id each time, so ids are not told apart.
  std::wstring Timers() const {
    std::map<std::wstring, int> owners;
    for (const auto& [timer, count] : m_timers) {
      wchar_t owner[MAX_PATH] = L"a thread's timer";
      HMODULE module = nullptr;
      if (timer.first) {
        GetClassNameW(timer.first, owner, static_cast<int>(std::size(owner)));
      } else if (GetModuleHandleExW(
                     GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<const wchar_t*>(timer.second), &module)) {
        GetModuleFileNameW(module, owner, static_cast<DWORD>(std::size(owner)));
      }
      owners[wcsrchr(owner, L'\\') ? wcsrchr(owner, L'\\') + 1 : owner] += count;
    }
    std::wstring list;
    for (const auto& [owner, count] : owners)
      list += win::Format(L"%s%s x%d", list.empty() ? L"" : L", ", owner, count);
    return list.empty() ? L"none" : list;
  }

 private:
  CWindowDriver& m_driver;
  Milliseconds m_busy{};
  Milliseconds m_longest{};
  MSG m_longestMessage{};
  std::map<std::pair<HWND, WPARAM>, int> m_timers;
};

struct PageCosts {
  Cost listFill, openCloud, selectAll;
  Milliseconds scanLength{};
  std::wstring idleStart, duringScan, idleResult;
  bool complete = false;
};

void Fail(const char* what) {
  std::printf("scale: %s\n", what);
}

// A scan of thousands of findings outlasts the driver's patience: the page paces its reports.
bool ScanOnThePage(CWindowDriver& driver) {
  constexpr auto kLimit = std::chrono::minutes(20);
  return driver.Click(PageId::ScanButton) && driver.WaitUntil(
                                                 [&] {
                                                   return driver.IsShown(PageId::CleanButton) &&
                                                          driver.IsEnabled(PageId::List) &&
                                                          driver.FindByText(PageId::GroupTitle, L"未扫描或无需清理");
                                                 },
                                                 kLimit);
}

PageCosts OnThePage(CWindowDriver& driver) {
  PageCosts costs;
  if (!SharedHost().OpenPage()) return Fail("the page did not open"), costs;
  CUiThreadClock clock(driver);
  driver.Settle();
  (void)driver.WaitUntil([] { return false; }, std::chrono::seconds(1));
  clock.Reset();
  (void)driver.WaitUntil([] { return false; }, kIdleWatch);
  costs.idleStart = clock.Timers();

  double before = HeapInUse();
  clock.Reset();
  const auto scanStart = Clock::now();
  if (!ScanOnThePage(driver)) return Fail("the scan did not end"), costs;
  costs.listFill = {clock.Busy(), HeapInUse() - before};
  costs.duringScan = clock.Timers();
  costs.scanLength = Clock::now() - scanStart;
  std::printf("scale: the scan of the page took %.0f ms\n", costs.scanLength.count());
  (void)driver.WaitUntil([] { return false; }, std::chrono::seconds(1));
  clock.Reset();
  (void)driver.WaitUntil([] { return false; }, kIdleWatch);
  costs.idleResult = clock.Timers();

  // The dialog runs a modal loop inside the click, so it is timed from the click until its rows are shown.
  before = HeapInUse();
  const Isite::Ptr tile = driver.FindByText(PageId::TileName, kCloudTile);
  auto start = Clock::now();
  if (!tile || !driver.Click(tile.Get()) || !driver.WaitUntilShown(CloudDetailId::Group))
    return Fail("the cloud dialog did not open"), costs;
  driver.Settle();
  costs.openCloud = {Clock::now() - start, HeapInUse() - before};

  for (int click = 0; click < 2; ++click) {
    const Isite::Ptr box = driver.Find(CloudDetailId::SelectAll);
    const SHORT was = box ? box->Check() : vistrel::kUnchecked;
    before = HeapInUse();
    start = Clock::now();
    if (!driver.Click(CloudDetailId::SelectAll) ||
        !driver.WaitUntil([&] { return driver.Find(CloudDetailId::SelectAll)->Check() != was; }))
      return Fail("select-all did not change"), costs;
    driver.Settle();
    costs.selectAll.time += Clock::now() - start;
    costs.selectAll.bytes = std::max(costs.selectAll.bytes, HeapInUse() - before);
  }
  if (!driver.Click(CloudDetailId::CloseButton) ||
      !driver.WaitUntil([&] { return driver.FrontWindow() == SharedHost().Handle(); }))
    return Fail("the cloud dialog did not close"), costs;
  SharedHost().ClosePage();
  driver.Settle();
  costs.complete = true;
  return costs;
}

Milliseconds LongestDuringScan(CWindowDriver& driver, int files) {
  ResetToEmptySample(R"(<component id="1" unit="1" defcheck="1"><category id="101" name="System">)"
                     R"(<group id="g_big" name="Big"><item id="big"/></group></category>)"
                     R"(<category id="102" name="Empty"><group id="g_none"><item id="none"/></group>)"
                     R"(</category></component>)");
  sample::AddJunk({L"big", sample::ManyFiles(files, 10)});
  if (!SharedHost().OpenPage()) return Milliseconds::max();
  driver.Settle();
  CUiThreadClock clock(driver);
  const bool scanned = ScanOnThePage(driver);
  std::printf("scale: the longest with %d files took %.0f ms: %ls\n", files, clock.Longest().count(),
              clock.LongestMessage().c_str());
  const Milliseconds longest = clock.Longest();
  SharedHost().ClosePage();
  driver.Settle();
  return scanned ? longest : Milliseconds::max();
}

void PrintRatio(const char* what, const Cost& small, const Cost& large) {
  std::printf("Scale, %s: %.0f ms and %.0f KB at %d, %.0f ms and %.0f KB at %d: %.1f times the time, %.1f the memory\n",
              what, small.time.count(), small.bytes / 1024, kSmall, large.time.count(), large.bytes / 1024, kLarge,
              large.time / small.time, small.bytes > 0 ? large.bytes / small.bytes : 0.0);
}

}  // namespace
}  // namespace tidex::test

int main() {
  using namespace tidex::test;
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  OleInitialize(nullptr);
  const HMODULE library = LoadLibraryW(kit::SuitePath(L"Tidex\\ZelkTidex.dll").c_str());
  if (!library) return std::puts("scale: the library did not load"), 1;
  if (!SharedHost().Handle()) return std::puts("scale: the host did not open"), 1;

  EngineCosts engine[2];
  PageCosts page[2];
  {
    CWindowDriver driver;
    for (const int index : {0, 1}) {
      LayOutFindings(index ? kLarge : kSmall);
      // The second load of each size is kept: the first also pays for what the process loads once.
      ThroughTheDataEngine(library);
      engine[index] = ThroughTheDataEngine(library);
      page[index] = OnThePage(driver);
      if (!page[index].complete) return 1;
    }
  }
  PrintRatio("rules load", engine[0].load, engine[1].load);
  PrintRatio("scan", engine[0].scan, engine[1].scan);
  PrintRatio("list fill on the UI thread", page[0].listFill, page[1].listFill);
  PrintRatio("opening the cloud dialog", page[0].openCloud, page[1].openCloud);
  PrintRatio("select-all off and on", page[0].selectAll, page[1].selectAll);
  std::printf("UI thread during the page scan of %d: busy %.2f of its %.0f ms, %.1f ms for each finding\n", kSmall,
              page[0].listFill.time / page[0].scanLength, page[0].scanLength.count(),
              page[0].listFill.time.count() / kSmall);

  CWindowDriver driver;
  const Milliseconds few = LongestDuringScan(driver, 200);
  const Milliseconds many = LongestDuringScan(driver, 20'000);
  if (few == Milliseconds::max() || many == Milliseconds::max()) return std::puts("scale: a scan did not end"), 1;
  std::printf("UI thread, longest message during a scan: %.0f ms with 20000 files, %.2f times the %.0f ms with 200\n",
              many.count(), many / few, few.count());
  std::printf("Idle page, timers fired in %d s: at the start panel %ls; at the scan result %ls\n",
              static_cast<int>(kIdleWatch.count()), page[1].idleStart.c_str(), page[1].idleResult.c_str());
  std::printf("(and during the scan of %d: %ls)\n", kSmall, page[0].duringScan.c_str());
  return 0;
}
