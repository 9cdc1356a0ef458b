#include <gtest/gtest.h>

#include <ctime>

#include "data/engine/CleanResultData.h"
#include "data/engine/DataMgr.h"
#include "kit/Gate.h"
#include "sample/Junk.h"
#include "support/ItemBuilder.h"
#include "support/MessagePump.h"
#include "support/SampleState.h"
#include "support/TestEngine.h"
#include "win/Files.h"
#include "win/Profile.h"

namespace tidex::test {
namespace {

bool HasJunk(const std::wstring& id) {
  return win::FileExists(sample::JunkFolder(id) + L"\\f1");
}

std::wstring Stored(const wchar_t* section, const wchar_t* key) {
  return win::ReadProfileText(CleanIniPath(), section, key, L"none");
}

// Categories c1 {a, b} and c2 {c}; each item is one file of 10, 20 and 40 bytes.
class DataEngine : public testing::Test {
 protected:
  DataEngine() {
    ResetToEmptySample(
        R"(<component id="1" unit="1" defcheck="1"><category id="c1"><item id="a"/><item id="b"/></category>)"
        R"(<category id="c2"><item id="c"/></category></component>)");
    sample::AddJunk({L"a", {{L"f1", 10}}});
    sample::AddJunk({L"b", {{L"f1", 20}}});
    sample::AddJunk({L"c", {{L"f1", 40}}});
  }

  const kit::CGate m_gate{L"engine"};
  const ComPtr<CReportRecorder> m_reports = win::MakeCom<CReportRecorder>();
};

TEST_F(DataEngine, AScanLeavesTheTreeInDisplayOrder) {
  const CTestEngine engine;
  EXPECT_EQ(engine.Scan()->Trace(),
            L"+100 +101:c1 +101:a -101:a +101:b -101:b -101:c1 +101:c2 +101:c -101:c -101:c2 -100");
  EXPECT_EQ(IdsOf(engine->GetDataMgr().GetCategories()), L"c2 c1");
  EXPECT_EQ(IdsOf(GetItemChildren(engine.Find(L"c1"))), L"b a");
  EXPECT_EQ(engine->GetCategory(2), nullptr);
  EXPECT_EQ(engine->GetComponent(-1), nullptr);
}

TEST_F(DataEngine, OnlyASynchronousScanKeepsToTheChosenCategories) {
  const CTestEngine engine;
  const wchar_t* const ids[] = {L"unknown", nullptr, L"C1", L"c2"};
  EXPECT_TRUE(engine->ScanComponents(ids, 4, FALSE, m_reports.Get()));
  EXPECT_EQ(m_reports->Trace(), L"+100 +101:c2 +101:c -101:c -101:c2 -100");
  ASSERT_TRUE(m_reports->WaitForEnd());

  EXPECT_TRUE(engine->ScanComponents(ids, 4, TRUE, m_reports.Get()));
  ASSERT_TRUE(m_reports->WaitForEnd());
  EXPECT_EQ(engine.Find(L"c1")->GetSize(), 30);
}

// Pins a mend: a request is refused before it changes anything while another is unfinished.
TEST_F(DataEngine, ARequestDuringACleanIsRefusedAndChangesNothing) {
  sample::AddJunk({.id = L"a", .cleanGate = L"engine"});
  const CTestEngine engine;
  engine.Scan();
  IItem* const first[] = {engine.Find(L"a"), nullptr, engine.Find(L"b")};
  IItem* const second[] = {engine.Find(L"c")};
  const auto other = win::MakeCom<CReportRecorder>();

  ASSERT_TRUE(engine->Clean(first, 3, TRUE, m_reports.Get()));
  EXPECT_FALSE(engine->Clean(second, 1, TRUE, other.Get())) << "before the worker has woken";
  ASSERT_TRUE(m_gate.WaitUntilReached());
  EXPECT_TRUE(engine->IsBusy());
  EXPECT_FALSE(engine->Clean(second, 1, TRUE, other.Get()));
  EXPECT_FALSE(engine->Clean(second, 1, FALSE, other.Get()));
  EXPECT_FALSE(engine->Scan(TRUE, other.Get()));
  m_gate.Open();
  ASSERT_TRUE(m_reports->WaitForEnd());

  EXPECT_EQ(m_reports->Trace(), L"+200 +201:a -201:a +201:b -201:b -200");
  EXPECT_EQ(other->Trace(), L"");
  EXPECT_FALSE(HasJunk(L"a") || HasJunk(L"b"));
  EXPECT_TRUE(HasJunk(L"c"));
  EXPECT_TRUE(engine->Clean(nullptr, 0, FALSE, other.Get()));
  EXPECT_EQ(other->Trace(), m_reports->Trace()) << "a null array repeats the accepted list";
}

// Pins a mend: the engine is free again before its end report.
TEST_F(DataEngine, WhoeverHearsOfTheEndFindsTheEngineFree) {
  const CTestEngine engine;
  for (int round = 0; round < 100; ++round) {
    ASSERT_TRUE(engine->Clean(nullptr, 0, TRUE, m_reports.Get())) << round;
    ASSERT_TRUE(m_reports->WaitForEnd());
  }
}

TEST_F(DataEngine, AStopSparesTheRestOfAClean) {
  sample::AddJunk({.id = L"a", .cleanGate = L"engine"});
  const CTestEngine engine;
  engine.Scan();
  IItem* const items[] = {engine.Find(L"a"), engine.Find(L"b")};
  ASSERT_TRUE(engine->Clean(items, 2, TRUE, m_reports.Get()));
  ASSERT_TRUE(m_gate.WaitUntilReached());
  engine->Stop();
  m_gate.Open();
  ASSERT_TRUE(m_reports->WaitForEnd());
  EXPECT_EQ(m_reports->Trace(), L"+200 +201:a -201:a -200");
  EXPECT_TRUE(HasJunk(L"b"));
}

// Pins a mend: a stop between a request's acceptance and its loop is kept.
TEST_F(DataEngine, AStopThatComesBeforeTheLoopStillCounts) {
  struct Stopper final : CReportRecorder {
    int STDMETHODCALLTYPE OnBegin(DATA_CALLBACK_TYPE, IItem*, LONGLONG, LONGLONG) override { return engine->Stop(), 0; }
    IDataEngine* engine = nullptr;
  };
  const CTestEngine engine;
  const auto stopper = win::MakeCom<Stopper>();
  stopper->engine = &*engine;
  engine->Scan(FALSE, stopper.Get());
  EXPECT_EQ(stopper->Trace(), L"-100");
  EXPECT_TRUE(engine->IsStopped());
  engine.Scan();
  EXPECT_FALSE(engine->IsStopped());
}

// Pins a mend: a worker that outlasts the wait keeps what it uses alive.
TEST_F(DataEngine, AWorkerThatOutlastsTheEngineKeepsTheTreeUntilItEnds) {
  sample::AddJunk({.id = L"a", .cleanGate = L"engine"});
  auto engine = std::make_unique<CTestEngine>();
  engine->Scan();
  const ComPtr<IItem> item = engine->Find(L"a");
  IItem* const items[] = {item.Get()};
  ASSERT_TRUE((*engine)->Clean(items, 1, TRUE, m_reports.Get()));
  ASSERT_TRUE(m_gate.WaitUntilReached());

  engine.reset();
  ASSERT_NE(item->GetParent(), nullptr);
  EXPECT_NE(item->GetParent()->GetParent(), nullptr);
  m_gate.Open();
  EXPECT_TRUE(PumpUntil([&] { return ReferencesTo(item.Get()) == 1 && ReferencesTo(m_reports.Get()) == 1; }));
  EXPECT_EQ(item->GetCleanedSize(), 10);
}

TEST_F(DataEngine, UninitDropsTheTreeAndTheCallback) {
  const CTestEngine engine;
  engine->Scan(FALSE, m_reports.Get());
  const ComPtr<IItem> item = engine.Find(L"a");
  engine->Uninit();
  EXPECT_EQ(engine->GetCategoryCount(), 0);
  EXPECT_EQ(item->GetParent(), nullptr);
  EXPECT_EQ(ReferencesTo(m_reports.Get()), 1u);
  EXPECT_FALSE(engine->Scan(TRUE, nullptr));
}

TEST_F(DataEngine, ASelectionIsOneSetWhoseReportsSaySo) {
  const CTestEngine engine;
  engine.Scan();
  const auto reports = engine.CleanSelection({BuildItem({L"no component"}).Get(), engine.Find(L"a")});
  EXPECT_EQ(reports->Trace(), L"+200 +201 -201 -200");
  EXPECT_EQ(reports->Reports().front().value1, 1);
  EXPECT_EQ(reports->Reports().back().value1, 1);
  EXPECT_EQ(engine.Clean({})->Reports().back().value1, 0);
}

// Pins a mend: an item that is no root has no component.
TEST_F(DataEngine, ItemsOutsideAComponentAreScannedWithoutOne) {
  ResetToEmptySample(
      R"(<item id="top"><category id="x" scannocfg="1"/><category id="y"><item id="a"/></category></item>)");
  const CTestEngine engine;
  EXPECT_EQ(engine.Scan()->Trace(), L"+100 +101:y +101:a -101:a -101:y -100");
  engine.CleanAll();
  engine.TerminateAndClean(AllCategories(*engine));
  engine->Stop();
}

TEST_F(DataEngine, AnIgnoredItemStaysUncheckedInLaterScans) {
  const CTestEngine engine;
  engine.Scan();
  IItem* const item = engine.Find(L"a");
  EXPECT_EQ(engine->Command(EngineCommand::IgnoreItem, 0, 0, TRUE, 0), E_INVALIDARG);
  EXPECT_EQ(engine->Command(EngineCommand::IgnoreSoftItem, 0, 0, TRUE, 0), E_INVALIDARG);
  EXPECT_EQ(engine->Command(EngineCommand::IgnoreItem, reinterpret_cast<UINT_PTR>(item), 0, TRUE, 0), S_OK);
  engine.Scan();
  engine.CleanAll();
  EXPECT_TRUE(HasJunk(L"a"));
  EXPECT_FALSE(HasJunk(L"b"));

  engine->Command(EngineCommand::IgnoreSoftItem, reinterpret_cast<UINT_PTR>(engine.Find(L"b")), 0, TRUE, 0);
  EXPECT_FALSE(engine.Find(L"b")->IsInstalled());
  EXPECT_EQ(Stored(L"b", L"softignore"), L"none") << "it is no program";
}

TEST_F(DataEngine, CheckUpModeStretchesHowLongACleanIsRecent) {
  const CTestEngine engine;
  win::WriteProfileText(CleanIniPath(), L"a", L"time", std::to_wstring(_time64(nullptr) - 10 * 60));
  const auto scansInMode = [&](const wchar_t* mode) {
    engine->Command(EngineCommand::SetMode, reinterpret_cast<UINT_PTR>(mode), 0, 0, 0);
    engine.Scan();
    return engine.Find(L"a")->GetCount() > 0;
  };
  engine->Command(EngineCommand::SetRecentCleanMinutes, 30, 0, 0, 0);
  EXPECT_TRUE(scansInMode(L"Examine"));
  EXPECT_FALSE(scansInMode(L"examine"));
  EXPECT_FALSE(scansInMode(nullptr));
  engine->Command(EngineCommand::SetRecentCleanMinutes, 0, 0, 0, 0);
  EXPECT_TRUE(scansInMode(L"examine"));
}

// Pins a mend: a failed engine is let go, so the next call tries again.
TEST_F(DataEngine, TheHolderKeepsOnlyAnEngineThatIsReady) {
  auto& holder = GetDataEngineHolder();
  ASSERT_TRUE(win::WriteWholeFile(RulesFilePath(), "not a rules container"));
  EXPECT_FALSE(holder.CreateDataEngine());
  EXPECT_FALSE(holder.CreateDataEngine());
  holder.RecordLastClean(5);
  holder.SetComponentState(L"1", false);
  EXPECT_FALSE(win::FileExists(CleanIniPath()));

  InstallRules("<onekeyclean/>");
  const ScopedPageEngine page;
  const auto first = holder.GetEngine();
  EXPECT_TRUE(holder.CreateDataEngine());
  EXPECT_EQ(holder.GetEngine(), first);
  holder.RecordLastClean(5);
  holder.SetScanTimes(1234);
  EXPECT_EQ(Stored(L"cleanrst", L"lastcleansize"), L"5");
  EXPECT_EQ(Stored(L"laststatus", L"scantimes"), L"1234");
}

TEST_F(DataEngine, TheHolderSelectsComponentsByListOrByTheirStoredStates) {
  auto& holder = GetDataEngineHolder();
  bool trashOn = true;
  {
    const ScopedPageEngine page;
    holder.SetComponentState(L"1", false);
    EXPECT_FALSE(holder.HasCheckedItem(L"1"));
    EXPECT_EQ(holder.CountEnabledComponents(&trashOn), 0);
    EXPECT_FALSE(trashOn);
  }
  const ScopedPageEngine page;
  page->Scan(FALSE, m_reports.Get());
  EXPECT_EQ(m_reports->Trace(), L"+100 +101:c1 -101:c1 +101:c2 -101:c2 -100");
  holder.SelectScanComponents({L"3", L"1"});
  EXPECT_TRUE(holder.HasCheckedItem(L"1"));
  holder.SetComponentState(L"1", true);
  holder.SelectScanComponents({L"3"});
  EXPECT_FALSE(holder.HasCheckedItem(L"1"));
  EXPECT_EQ(holder.CountEnabledComponents(&trashOn), 1);
  EXPECT_TRUE(trashOn);
}

TEST_F(DataEngine, ARowIndexLeavesOutTilesThatAreGoneOrHidden) {
  const ScopedPageEngine page;
  page->Scan(FALSE, nullptr);
  IItem* const category = page.Find(L"c1");
  CItemBase* const before = CItemBase::From(page.Find(L"b"));
  EXPECT_EQ(GetItemRowIndex(category, page.Find(L"a")), 1);
  before->SetInstalled(false);
  EXPECT_EQ(GetItemRowIndex(category, page.Find(L"a")), 0);
  before->SetInstalled(true);
  before->AccountCleanedSize(20);
  EXPECT_EQ(GetItemRowIndex(category, page.Find(L"a")), 0);
  EXPECT_EQ(GetItemRowIndex(category, page.Find(L"c")), std::nullopt);
}

TEST(CleanResultData, KeepsOneResultForEachCategoryHeaviestFirst) {
  CCleanResultData data;
  data.AddCategoryResult({1048575, 1, ItemUnit::None, L"no unit"});
  data.AddCategoryResult({100, 1, ItemUnit::Items, L"first equal"});
  data.AddCategoryResult({1048575, 1, ItemUnit::Bytes, L"second equal"});
  data.AddCategoryResult({1, 1, ItemUnit::Pieces, L"grown"});
  data.AddCategoryResult({0, 0, ItemUnit::None, L"grown"});
  data.AddToCategoryResult(L"grown", 8);
  data.AddToCategoryResult(L"unknown", 8);
  ASSERT_EQ(data.SortCategoryResults(), 4);
  for (int index = 0; const wchar_t* id : {L"grown", L"first equal", L"second equal", L"no unit"}) {
    EXPECT_EQ(data.GetCategoryResult(index++)->categoryId, id);
  }
  EXPECT_FALSE(data.GetCategoryResult(4));
}

// Pins a mend: held and cleaned findings are kept by reference until the reset.
TEST(CleanResultData, HoldsItsItemsUntilReset) {
  CCleanResultData data;
  const auto item = BuildItem({L"a"});
  data.AddBlockedItem(nullptr, L"c");
  EXPECT_FALSE(data.HasBlockedItems());
  data.AddBlockedItem(item.Get(), L"c");
  data.AddCleanedItem(item.Get());
  data.SetNeedsReboot(true);
  EXPECT_EQ(ReferencesTo(item.Get()), 3u);
  data.Reset();
  EXPECT_EQ(ReferencesTo(item.Get()), 1u);
  EXPECT_FALSE(data.NeedsReboot());
}

}  // namespace
}  // namespace tidex::test
