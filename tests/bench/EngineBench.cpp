// Times a scan and a clean of 20,000 junk files through the library's data engine against the same work asked of the
// junk engine straight. The two alternate, and each keeps its best of nine.
#include <suite/Junkwipe.h>
#include <tidex/DataEngine.h>
#include <tidex/Exports.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "kit/SuitePaths.h"
#include "sample/Junk.h"
#include "support/ReportRecorder.h"
#include "support/SampleState.h"
#include "win/Com.h"
#include "win/Module.h"

namespace tidex::test {
namespace {

constexpr int kFiles = 20'000;
constexpr int kRounds = 9;

using Milliseconds = std::chrono::duration<double, std::milli>;

void LayOutJunk() {
  ResetToEmptySample(R"(<component id="1" defcheck="1"><category id="c"><item id="big"/></category></component>)");
  sample::AddJunk({L"big", sample::ManyFiles(kFiles, 10)});
}

Milliseconds ThroughTheDataEngine(HMODULE library) {
  ComPtr<IDataEngine> engine;
  win::GetExport<TidexCreateInterfaceFn>(library, "CreateInterface")(__uuidof(IDataEngine),
                                                                     reinterpret_cast<void**>(engine.GetAddressOf()));
  const auto reports = win::MakeCom<CReportRecorder>();
  if (!engine || !engine->Init(nullptr)) return Milliseconds::max();

  const auto start = std::chrono::steady_clock::now();
  engine->Scan(FALSE, reports.Get());
  IItem* const category = engine->GetCategory(0);
  engine->Clean(&category, 1, FALSE, reports.Get());
  const Milliseconds took = std::chrono::steady_clock::now() - start;
  const bool cleanedAll = category && category->GetCleanedCount() == kFiles;
  engine->Uninit();
  return cleanedAll ? took : Milliseconds::max();
}

Milliseconds StraightOnTheJunkEngine(ITrashEngine& junk) {
  const auto start = std::chrono::steady_clock::now();
  int group = 0;
  int number = 0;
  ITrashEngineGroup* groupObject = nullptr;
  ITrashEngineItem* item = nullptr;
  if (FAILED(junk.FindItem("big", &group, &number)) || FAILED(junk.GetGroup(group, &groupObject)) ||
      FAILED(groupObject->GetItem(number, &item)))
    return Milliseconds::max();
  item->Scan();
  wchar_t count[32] = L"";
  int length = static_cast<int>(std::size(count));
  item->GetValue(TrashValue::EntryCount, count, &length);
  item->Clean(kAllTrashEntries);
  item->Release();
  const Milliseconds took = std::chrono::steady_clock::now() - start;
  return _wtoi(count) == kFiles ? took : Milliseconds::max();
}

}  // namespace
}  // namespace tidex::test

int main() {
  using namespace tidex::test;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const HMODULE library = LoadLibraryW(kit::SuitePath(L"Tidex\\ZelkTidex.dll").c_str());
  const HMODULE junkModule = LoadLibraryW(kit::SuitePath(L"Sweeper\\Junkwipe.dll").c_str());
  const auto create = win::GetExport<CreateTrashCleanInterfaceFn>(junkModule, "CreateTrashCleanInterface");
  ITrashEngine* const junk = create ? create() : nullptr;
  if (!library || !junk) return std::puts("engine: the library or the junk engine did not load"), 1;

  Milliseconds ours = Milliseconds::max();
  Milliseconds straight = Milliseconds::max();
  // Each side goes first in every other round, so that neither gains from what the other left in the caches.
  for (int round = 0; round < kRounds; ++round) {
    for (const bool oursNow : {round % 2 == 0, round % 2 != 0}) {
      LayOutJunk();
      if (oursNow) {
        ours = std::min(ours, ThroughTheDataEngine(library));
      } else {
        straight = std::min(straight, StraightOnTheJunkEngine(*junk));
      }
    }
  }
  if (ours == Milliseconds::max() || straight == Milliseconds::max())
    return std::puts("engine: a scan or clean did not remove every file"), 1;
  std::printf("Engine, %d files: scan and clean in %.0f ms, %.2f times the junk engine's %.0f ms\n", kFiles,
              ours.count(), ours / straight, straight.count());
  return 0;
}
