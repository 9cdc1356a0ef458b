// The built library as another module of the suite meets it: through its exports and include/tidex alone.
#include <gmock/gmock.h>
#include <tidex/DataEngine.h>
#include <tidex/Exports.h>

#include <ctime>
#include <map>

#include "kit/Gate.h"
#include "kit/Journal.h"
#include "kit/SampleFiles.h"
#include "kit/SuitePaths.h"
#include "sample/Junk.h"
#include "support/MessagePump.h"
#include "support/ReportRecorder.h"
#include "support/SampleState.h"
#include "win/Module.h"
#include "win/Profile.h"
#include "win/ScopeExit.h"
#include "win/Strings.h"

namespace tidex::test {
namespace {

// Loads the library on the first call and keeps it for the rest of the process. A test that needs
// a library that can be unloaded, or that has not yet read its settings, loads a copy under
// another file name, which Windows treats as a module of its own.
HMODULE Library() {
  static const HMODULE library = LoadLibraryW(kit::SuitePath(L"Tidex\\ZelkTidex.dll").c_str());
  return library;
}

// Looks the export up in the given module on each call, so the same helper serves the shared
// library and a test's own copy.
HRESULT CreateInterface(REFIID iid, void** object, HMODULE library = Library()) {
  return win::GetExport<TidexCreateInterfaceFn>(library, "CreateInterface")(iid, object);
}

// The new reference goes straight into the smart pointer, without a second AddRef. Asking for the
// older id and storing the answer as IDataEngine2 relies on both ids giving the same pointer,
// which the test of the two ids checks.
ComPtr<IDataEngine2> CreateEngine(REFIID iid = __uuidof(IDataEngine2), HMODULE library = Library()) {
  ComPtr<IDataEngine2> engine;
  EXPECT_EQ(CreateInterface(iid, reinterpret_cast<void**>(engine.GetAddressOf()), library), S_OK);
  return engine;
}

using FileSizes = std::map<std::wstring, LONGLONG>;

// Path and size of each junk file in the sample, in the same form as RowsOf gives an item's rows,
// so that the two can be compared whole. The .ini files in the folder are not junk that a scan
// shows, and are left out.
FileSizes JunkOnDisk() {
  FileSizes files;
  for (const auto& file : kit::ListSampleFiles(kit::SampleFolder() + L"\\Junk")) {
    if (!file.path.ends_with(L".ini")) files[file.path] = file.size;
  }
  return files;
}

// Walks the tree depth first and keeps the nodes of type Item. Categories and groups are passed
// through but not kept. The pointers are plain ones and hold no reference.
void CollectLeaves(IItem* item, std::vector<IItem*>& leaves) {
  if (item->GetType() == ItemType::Item) leaves.push_back(item);
  for (int index = 0; index < item->GetChildCount(); ++index) CollectLeaves(item->GetChild(index), leaves);
}

// Keyed by the row's text, which for junk is the file's path. Two rows with the same text would
// fall together into one, and the item's size would then no longer equal the sum of its rows.
FileSizes RowsOf(IItem* item) {
  FileSizes rows;
  for (int index = 0; index < item->GetDetailCount(); ++index) {
    IDetail* const row = item->GetDetail(index);
    rows[row->GetText()] = row->GetSize();
  }
  return rows;
}

LONGLONG Sum(const FileSizes& files) {
  LONGLONG sum = 0;
  for (const auto& [path, size] : files) sum += size;
  return sum;
}

// Checks that the reports nest like brackets, with a stack of what is open. After "+101:c
// +101:slow" the next end must be "-101:slow", and "-101:c" may follow only then. An end with
// nothing open fails too, as does a begin that is left without its end.
void ExpectPaired(const CReportRecorder& recorder) {
  std::vector<std::pair<DATA_CALLBACK_TYPE, std::wstring>> open;
  for (const auto& report : recorder.Reports()) {
    const std::pair subject(report.kind, report.itemId);
    if (report.begin) {
      open.push_back(subject);
    } else {
      ASSERT_TRUE(!open.empty() && open.back() == subject) << testing::PrintToString(report.itemId);
      open.pop_back();
    }
  }
  EXPECT_TRUE(open.empty());
}

TEST(Exports, KeepTheirOrdinals) {
  for (const auto& [ordinal, name] :
       {std::pair(1, "CreateInterface"), {2, "CreateVistrelUIPage"}, {3, "DoTidexTask"}, {4, "GetTidexInfo"}}) {
    EXPECT_NE(GetProcAddress(Library(), name), nullptr) << name;
    // MAKEINTRESOURCEA makes GetProcAddress look the function up by number. A host may link by
    // ordinal alone, so the number must lead to the same address as the name.
    EXPECT_EQ(GetProcAddress(Library(), MAKEINTRESOURCEA(ordinal)), GetProcAddress(Library(), name)) << name;
  }
}

TEST(Exports, EachCallMakesAnEngineOfItsOwnThatAnswersBothIds) {
  const auto first = CreateEngine(__uuidof(IDataEngine));
  EXPECT_FALSE(first == CreateEngine());
  EXPECT_TRUE(win::QueryAs<IDataEngine2>(first.Get()) == first);
  // AddRef returns the new count: one from the creation and one from this call. The reference of
  // the query above was a temporary and has gone by now.
  EXPECT_EQ(first->AddRef(), 2u);
  first->Release();

  // Points to itself, a value that is neither null nor an engine, so that any write by the refused
  // call shows.
  void* untouched = &untouched;
  EXPECT_EQ(CreateInterface(__uuidof(IItem), &untouched), E_NOTIMPL);
  EXPECT_EQ(untouched, &untouched);
  EXPECT_EQ(CreateInterface(__uuidof(IDataEngine), nullptr), E_INVALIDARG);
}

TEST(Exports, NameTheThemeWithoutTouchingTheTypes) {
  VARIANT package{}, file{};
  package.vt = file.vt = 0x1234;
  win::GetExport<GetTidexInfoFn>(Library(), "GetTidexInfo")(&package, &file);
  EXPECT_EQ(win::TakeBstr(package.bstrVal),
            kit::SuitePath(L"Config\\newui\\themes\\default\\Tidex\\TidexNew2_theme.ui"));
  EXPECT_EQ(win::TakeBstr(file.bstrVal), kit::SuitePath(L"Config\\newui\\themes\\default\\theme_TidexNew2.xml"));
  EXPECT_EQ(package.vt, 0x1234);
  EXPECT_EQ(file.vt, 0x1234);

  // Pins a mend: a record that is not given is not written.
  win::GetExport<GetTidexInfoFn>(Library(), "GetTidexInfo")(nullptr, &file);
  EXPECT_EQ(win::TakeBstr(file.bstrVal), kit::SuitePath(L"Config\\newui\\themes\\default\\theme_TidexNew2.xml"));
}

TEST(Exports, TheTaskIsCountedOnceTheStatisticsAreThere) {
  const auto doTask = win::GetExport<DoTidexTaskFn>(Library(), "DoTidexTask");
  const std::wstring module = kit::SuitePath(L"Statbox.dll");
  kit::Journal::Clear();
  ASSERT_TRUE(MoveFileW(module.c_str(), (module + L".away").c_str()));
  // Checked with EXPECT, so that a failure here still reaches the line that puts the module back
  // for the tests that follow.
  EXPECT_EQ(doTask(), 0);
  ASSERT_TRUE(MoveFileW((module + L".away").c_str(), module.c_str()));
  // The same process now gets a 1, so the library looks for the module again instead of
  // remembering that it was absent. The single journal entry shows that the earlier call counted
  // nothing.
  EXPECT_EQ(doTask(), 1);
  EXPECT_THAT(kit::Journal::Read(L"usage"), testing::ElementsAre(L"1013"));
}

// The parameter is the asynchronous flag of Scan and Clean. Both modes wait for the end report in
// the same way, and must come to the same result.
class EngineInBothModes : public testing::TestWithParam<BOOL> {};
INSTANTIATE_TEST_SUITE_P(Async, EngineInBothModes, testing::Values(FALSE, TRUE));

TEST_P(EngineInBothModes, CleansExactlyTheTickedJunkOfTheSample) {
  ResetToShippedSample();
  const auto engine = CreateEngine();
  const auto reports = win::MakeCom<CReportRecorder>();
  // An engine that is not yet initialised refuses to scan.
  EXPECT_FALSE(engine->Scan(GetParam(), reports.Get()));
  ASSERT_TRUE(engine->Init(nullptr));
  ASSERT_TRUE(engine->Scan(GetParam(), reports.Get()));
  ASSERT_TRUE(reports->WaitForEnd());

  IItem* const junk = engine->GetComponent(0);
  std::vector<IItem*> items;
  CollectLeaves(junk, items);
  FindItem(*engine.Get(), L"g_sys_log")->SetCheck(FALSE, TRUE);
  FindItem(*engine.Get(), L"video_advert")->SetCheck(FALSE, TRUE);
  FindItem(*engine.Get(), L"cloud_installer")->SetCheck(FALSE, TRUE);

  const FileSizes before = JunkOnDisk();
  FileSizes shown, toStay;
  for (IItem* const item : items) {
    FileSizes rows = RowsOf(item);
    EXPECT_EQ(item->GetSize(), Sum(rows));
    // The rows are copied into the shown ones first, since merge moves them out of the map. An
    // item's files stay on the disk when it is unticked, or when its program is running.
    shown.insert(rows.begin(), rows.end());
    if (!item->GetCheck() || item->IsProcessRunning()) toStay.merge(rows);
  }
  EXPECT_EQ(shown, before);
  // Something must be due for cleaning, or the comparison after the clean would also hold for a
  // clean that did nothing.
  ASSERT_LT(toStay.size(), before.size());

  // Clean takes the categories below the component and not the component itself.
  std::vector<IItem*> categories;
  for (int index = 0; index < junk->GetChildCount(); ++index) categories.push_back(junk->GetChild(index));
  ASSERT_TRUE(engine->Clean(categories.data(), std::ssize(categories), GetParam(), reports.Get()));
  ASSERT_TRUE(reports->WaitForEnd());

  ExpectPaired(*reports.Get());
  EXPECT_EQ(JunkOnDisk(), toStay);
  EXPECT_EQ(junk->GetCleanedSize(), Sum(before) - Sum(toStay));
  EXPECT_EQ(reports->ResultOf(L"g_app_chat"), kItemHeld);
  EXPECT_EQ(reports->ResultOf(L"sys_old_backup"), kItemNotChecked);
  EXPECT_NE(win::ReadProfileText(CleanIniPath(), L"sys_user_temp", L"time"), L"");
  EXPECT_EQ(win::ReadProfileText(CleanIniPath(), L"video_advert", L"time"), L"");
  engine->Uninit();
}

TEST_P(EngineInBothModes, EveryComponentCleansSomethingOfTheSample) {
  ResetToShippedSample();
  const auto engine = CreateEngine();
  const auto reports = win::MakeCom<CReportRecorder>();
  // The order matters, and each step runs only if the one before it succeeded: initialise, scan,
  // then wait for the scan's end.
  ASSERT_TRUE(engine->Init(nullptr) && engine->Scan(GetParam(), reports.Get()) && reports->WaitForEnd());
  const std::vector<IItem*> categories = AllCategories(*engine.Get());
  ASSERT_TRUE(engine->Clean(categories.data(), std::ssize(categories), GetParam(), reports.Get()));
  ASSERT_TRUE(reports->WaitForEnd());

  ExpectPaired(*reports.Get());
  ASSERT_EQ(engine->GetComponentCount(), 6);
  for (int index = 0; index < engine->GetComponentCount(); ++index) {
    IItem* const root = engine->GetComponent(index);
    // A component may report what it cleaned as a count or as a size, so the two are added and
    // either one is enough.
    EXPECT_GT(root->GetCleanedCount() + root->GetCleanedSize(), 0) << root->GetId();
  }
  engine->Uninit();
}

TEST(Engine, StopEndsAScanInTheMiddleOfAnItem) {
  // "slow" stops at a gate, and "b" and the category "d" come after it. Neither may appear in the
  // trace, while everything that had begun must still get its end, the innermost first.
  ResetToEmptySample(
      R"(<component id="1"><category id="c"><item id="slow"/><item id="b"/></category><category id="d"/></component>)");
  const kit::CGate gate(L"never opened");
  sample::AddJunk({.id = L"slow", .scanGate = L"never opened"});
  const auto engine = CreateEngine();
  const auto reports = win::MakeCom<CReportRecorder>();
  ASSERT_TRUE(engine->Init(nullptr));
  // Asynchronous, because a scan on this thread would wait at the gate and Stop would not be
  // reached.
  ASSERT_TRUE(engine->Scan(TRUE, reports.Get()));
  ASSERT_TRUE(gate.WaitUntilReached());
  engine->Stop();
  ASSERT_TRUE(reports->WaitForEnd());
  EXPECT_TRUE(engine->IsStopped());
  EXPECT_EQ(reports->Trace(), L"+100 +101:c +101:slow -101:slow -101:c -100");
}

// The host may free the library as soon as it has released its engine, while a worker that would not end in time
// is still running in the library's code.
// Pins a mend: a running worker pins the library through an unload.
TEST(Engine, AWorkerThatOutlastsItsEngineKeepsTheLibraryLoaded) {
  ResetToEmptySample(R"(<component id="1"><category id="c"><item id="slow"/></category></component>)");
  const kit::CGate gate(L"outlasts the engine");
  sample::AddJunk({.id = L"slow", .files = {{L"f", 3}}, .scanGate = L"outlasts the engine"});
  // The shared library is loaded for the whole process, so freeing it would not unload it. The
  // copy has one load, the one below, and can really go.
  const std::wstring copy = kit::SuitePath(L"Tidex\\Unloaded.dll");
  ASSERT_TRUE(CopyFileW(win::GetModulePath(Library()).c_str(), copy.c_str(), FALSE));
  const HMODULE library = LoadLibraryW(copy.c_str());
  ASSERT_TRUE(library);

  const auto reports = win::MakeCom<CReportRecorder>();
  {
    const auto engine = CreateEngine(__uuidof(IDataEngine2), library);
    ASSERT_TRUE(engine->Init(nullptr));
    ASSERT_TRUE(engine->Scan(TRUE, reports.Get()));
    ASSERT_TRUE(gate.WaitUntilReached());
    engine->Uninit();  // gives up waiting for the worker
  }
  EXPECT_TRUE(FreeLibrary(library));
  // GetModuleHandleW adds no reference. The test has just given up its own, so the copy can still
  // be found only because the worker holds it.
  EXPECT_EQ(GetModuleHandleW(copy.c_str()), library);

  gate.Open();
  // Release returns the references that remain. More than one means that someone besides this
  // test's pointer still holds the recorder.
  const auto othersHold = [&] {
    reports->AddRef();
    return reports->Release() > 1;
  };
  EXPECT_TRUE(PumpUntil([&] { return !othersHold(); })) << "the worker has ended and let its callback go";
  EXPECT_THAT(reports->Trace(), testing::EndsWith(L"-101:slow -101:c")) << "it ran to its end in the library";
}

TEST(Engine, AnEditionWithoutCloudItemsNeitherScansNorChecksThem) {
  ResetToEmptySample(
      R"(<component id="1" defcheck="1"><category id="c"><item id="a" cloud="1"/></category></component>)");
  sample::AddJunk({L"a", {{L"f", 1}}});
  // The library reads the edition's switches once, so this takes a copy of it that has not yet done so.
  const std::wstring copy = kit::SuitePath(L"Tidex\\Customised.dll");
  const std::wstring switches = kit::SuitePath(L"Config\\Customize.ini");
  CopyFileW(win::GetModulePath(Library()).c_str(), copy.c_str(), FALSE);
  // Written before the copy is loaded, so that the copy reads the switch. The file is deleted when
  // the test ends, also after a failed assertion, so that later tests do not meet it.
  ASSERT_TRUE(win::WriteProfileText(switches, L"switches", L"tidex_clouditem", L"0"));
  const win::ScopeExit restore([&] { DeleteFileW(switches.c_str()); });

  const auto engine = CreateEngine(__uuidof(IDataEngine2), LoadLibraryW(copy.c_str()));
  ASSERT_TRUE(engine->Init(nullptr));
  engine->Scan(FALSE, nullptr);
  EXPECT_EQ(FindItem(*engine.Get(), L"a")->GetCount(), 0);
  // The component is checked by default, yet an item that the edition does not scan must not be
  // ticked either.
  EXPECT_FALSE(FindItem(*engine.Get(), L"a")->GetCheck());
}

TEST(Engine, KeepsTheStatisticsInBothFiles) {
  ResetToEmptySample("");
  const auto engine = CreateEngine();
  ASSERT_TRUE(engine->Init(nullptr));
  // The size comes in two halves of 32 bits, the low one first. The second call gives 0x80000000 +
  // (1 << 32) = 0x180000000, which is the last clean. The sum of both is 24 more, 0x180000018, or
  // 6442450968 in the log.
  engine->Command(EngineCommand::RecordClean, 24, 0, 0, 0);
  engine->Command(EngineCommand::RecordClean, 0x80000000, 1, 0, 0);
  engine->SaveLastScanStats(3, 4);
  engine->Scan(FALSE, nullptr);
  EXPECT_EQ(engine->GetLastCleanSize(), 0x180000000);
  EXPECT_EQ(engine->GetAccumCleanSize(), 0x180000018);
  EXPECT_NEAR(engine->GetLastCleanTime(), _time64(nullptr), 120);
  EXPECT_EQ(win::ReadProfileText(TrashCleanLogPath(), L"data", L"totalsize"), L"6442450968");
  EXPECT_EQ(win::ReadProfileText(TrashCleanLogPath(), L"laststatus", L"lastscantotalsize"), L"4");

  using enum EngineValue;
  VARIANT value{};
  // Setting the last size also adds it to the accumulated one: 5 and then 6 leave 6 as the last
  // and 11 as the sum.
  for (const auto& [number, data] : {std::pair(LastCDiskCleanSize, 5), {LastCDiskCleanSize, 6}, {SetScanTimes, 70}}) {
    value.llVal = data;
    engine->SetValue(number, &value);
  }
  for (const auto& [number, data] :
       {std::pair(LastCDiskCleanSize, 6), {AccumCDiskCleanSize, 11}, {GetScanTimes, 70}, {PageScan, -1}}) {
    // Preset anew for each value, so that an answer left by the one before cannot pass. For
    // PageScan the call succeeds and the value is still -1 afterwards.
    value.llVal = -1;
    EXPECT_EQ(engine->GetValue(number, &value), S_OK);
    EXPECT_EQ(value.llVal, data);
  }
}

}  // namespace
}  // namespace tidex::test
