#include "data/components/SweeperComp.h"

#include <gtest/gtest.h>

#include <ctime>

#include "core/store/CleanIniStore.h"
#include "data/components/ComponentFactory.h"
#include "data/components/ExplorerSelection.h"
#include "data/items/ItemAmounts.h"
#include "data/items/SweeperDetail.h"
#include "data/items/TrashRows.h"
#include "kit/SampleFiles.h"
#include "sample/Junk.h"
#include "support/ItemBuilder.h"
#include "support/SampleState.h"
#include "support/TestEngine.h"
#include "win/Files.h"
#include "win/Profile.h"
#include "win/ScopeExit.h"
#include "win/Strings.h"

namespace tidex::test {
namespace {

using sample::AddJunk;
using sample::NumberedFiles;

void UseGroup(const std::string& items, const std::string& attributes = "") {
  ResetToEmptySample(R"(<component id="1" unit="1" defcheck="1"><category id="c"><group id="g" )" + attributes + ">" +
                     items + "</group></category></component>");
}

int ReadEngineValue(ITrashEngineItem& engineItem, TrashValue code) {
  wchar_t text[32] = {};
  int length = std::size(text);
  engineItem.GetValue(code, text, &length);
  return win::ToInt(text);
}

// Such as "a.tmp b.tmp".
std::wstring FilesLeft(const std::wstring& id) {
  std::wstring names;
  for (const auto& file : kit::ListSampleFiles(sample::JunkFolder(id)))
    names += (names.empty() ? L"" : L" ") + win::FileNameOf(file.path);
  return names;
}

std::wstring StoredTime(const wchar_t* id) {
  return win::ReadProfileText(CleanIniPath(), id, L"time", L"none");
}

TEST(ComponentBase, ACleanIsRecentForWholeMinutes) {
  constexpr LONGLONG kNow = 1'700'000'000;
  for (const auto& [secondsAgo, recent] :
       {std::pair(0, true), {200, true}, {239, true}, {240, false}, {-10, true}, {-60, false}, {-120, false}}) {
    EXPECT_EQ(IsWithinMinutes(kNow - secondsAgo, kNow, 3), recent) << secondsAgo;
  }
  EXPECT_FALSE(IsWithinMinutes(INT64_MIN, kNow, 3));
  EXPECT_FALSE(CreateComponent(L"5", nullptr));
}

TEST(SweeperComp, TheUsersRecordOrElseTheDefaultDecidesTheCheck) {
  UseGroup(
      R"(<item id="on"/><item id="ignored"/><item id="off" defcheck="0"/><item id="chosen" defcheck="0"/><item id="absent"/>)");
  for (const wchar_t* id : {L"on", L"ignored", L"off", L"chosen"}) AddJunk({id, {{L"f", 1}}});
  const ScopedPageEngine page;
  win::WriteProfileText(CleanIniPath(), L"ignored", L"ignore", L"1");
  win::WriteProfileText(CleanIniPath(), L"chosen", L"ignore", L"0");
  page->Scan(FALSE, nullptr);

  for (const auto& [id, checked] : {std::pair(L"on", true), {L"ignored", false}, {L"off", false}, {L"chosen", true}}) {
    EXPECT_EQ(page.Find(id)->GetCheck(), checked) << id;
    EXPECT_EQ(GetCleanIniStore().IgnoreList().IsIgnored(page.Find(id)), !checked) << id;
  }
  EXPECT_FALSE(page.Find(L"absent")->IsInstalled());
  EXPECT_EQ(page.Find(L"absent")->GetDetail(0), nullptr);
}

// The engine keeps its items until the process ends, and a page life makes an engine of its own.
TEST(SweeperComp, WhatTheScansFoundIsLetGoOfWhenTheTreeGoes) {
  UseGroup(R"(<item id="a"/><item id="b"/>)");
  for (const wchar_t* id : {L"a", L"b"}) AddJunk({id, {{L"f", 1}, {L"g", 2}}});
  std::vector<ITrashEngineItem*> engineItems;
  {
    const ScopedPageEngine page;
    page->Scan(FALSE, nullptr);
    for (const wchar_t* id : {L"a", L"b"}) {
      engineItems.push_back(static_cast<ITrashEngineItem*>(page.Find(id)->GetEngineHandle()));
      ASSERT_TRUE(engineItems.back()) << id;
      EXPECT_EQ(ReadEngineValue(*engineItems.back(), TrashValue::EntryCount), 2) << id;
    }
  }
  for (ITrashEngineItem* const engineItem : engineItems)
    EXPECT_EQ(ReadEngineValue(*engineItem, TrashValue::EntryCount), 0);
}

TEST(SweeperComp, WithoutItsEngineItSettlesTheCheckAndCleansNothing) {
  UseGroup("");
  const auto component = CreateComponent(L"1", nullptr);
  const auto item = BuildItem({.id = L"a", .checked = false});
  item->SetDefCheck(true);
  LONGLONG count = 0, size = 0;
  EXPECT_TRUE(component->ScanItem(item.Get(), &count, &size, nullptr));
  EXPECT_TRUE(item->GetCheck());
  EXPECT_EQ(component->CleanItem(item.Get(), nullptr), S_OK);
  EXPECT_EQ(StoredTime(L"a"), L"none");
}

TEST(SweeperComp, AHeldItemStaysUntilItsProgramsAreEnded) {
  UseGroup(R"(<item id="a"/>)");
  AddJunk({.id = L"a", .files = {{L"f", 7}}, .held = true});
  const CTestEngine engine;
  engine.Scan();
  IItem* const item = engine.Find(L"a");
  EXPECT_TRUE(item->IsProcessRunning());
  EXPECT_EQ(engine.CleanAll()->ResultOf(L"a"), kItemHeld);
  EXPECT_EQ(FilesLeft(L"a"), L"f");
  EXPECT_EQ(item->GetCleanedSize(), 0);
  EXPECT_EQ(StoredTime(L"a"), L"");

  EXPECT_EQ(engine.TerminateAndClean({item})->Trace(), L"+300 +301:a -301:a -300");
  EXPECT_FALSE(item->IsProcessRunning());
  EXPECT_EQ(FilesLeft(L"a"), L"");
  EXPECT_EQ(engine.Find(L"c")->GetCleanedSize(), 7);
  EXPECT_NEAR(win::ToInt64(StoredTime(L"a")), _time64(nullptr), 120);
}

// Pins a mend: a failed clean is no success.
TEST(SweeperComp, AFailedCleanCountsOnlyWhatWentAndIsScannedAgain) {
  UseGroup(R"(<item id="a"/>)");
  AddJunk({.id = L"a", .files = NumberedFiles(L"f%d", 3, 10), .failing = true});
  const CTestEngine engine;
  engine.Scan();
  EXPECT_EQ(engine.CleanAll()->ResultOf(L"a"), E_FAIL);
  EXPECT_EQ(engine.Find(L"g")->GetCleanedSize(), 20);
  EXPECT_EQ(engine.Find(L"a")->GetCount(), 1);
  engine.Scan();
  EXPECT_EQ(engine.Find(L"a")->GetSize(), 10);
}

TEST(SweeperComp, OnlyTheRecycleBinIsScannedAgainRightAfterAClean) {
  UseGroup(R"(<item id="a"/><item id="sys_recycle_bin"/>)");
  const auto litter = [] {
    for (const wchar_t* id : {L"a", L"sys_recycle_bin"}) AddJunk({id, {{L"f", 5}}});
  };
  const CTestEngine engine;
  litter();
  engine.Scan();
  engine.CleanAll();
  litter();
  engine.Scan();
  EXPECT_EQ(engine.Find(L"a")->GetCount(), 0);
  EXPECT_TRUE(engine.Find(L"sys_recycle_bin")->GetDetail(0)->IsRecycleBinEntry());
  engine.CleanAll();
  EXPECT_EQ(FilesLeft(L"a"), L"f") << "what was not shown is not deleted";
}

TEST(SweeperComp, RowsComeFromEntriesOrFromTexts) {
  UseGroup(R"(<item id="entries"/><item id="texts"/>)");
  AddJunk({L"entries", {{L"子目录\\f", 5'000'000'000}}});
  AddJunk({.id = L"texts", .files = {{L"f", 9}}, .textEntries = true});
  const CTestEngine engine;
  engine.Scan();

  IItem* const entries = engine.Find(L"entries");
  CSweeperDetail* const row = CSweeperDetail::From(entries->GetDetail(0));
  EXPECT_EQ(row->GetText(), sample::JunkFolder(L"entries") + L"\\子目录\\f");
  EXPECT_EQ(row->GetPath(), sample::JunkFolder(L"entries") + L"\\子目录");
  EXPECT_EQ(row->GetSize(), 5'000'000'000);
  EXPECT_EQ(entries->GetSize(), 5'000'000'000);
  EXPECT_EQ(entries->GetDetail(1), nullptr);
  EXPECT_EQ(engine.Find(L"g")->GetDetailCount(), 0);

  const struct {
    std::wstring answer, text;
    LONGLONG size;
  } cases[] = {{L"", sample::JunkFolder(L"texts") + L"\\f", 9}, {L"a|b|7", L"a", 0}, {L"4096", L"", 4096}};
  for (const auto& [answer, text, size] : cases) {
    AddJunk({.id = L"texts", .textEntries = true, .detailAnswer = answer});
    IDetail* const textRow = engine.Find(L"texts")->GetDetail(0);
    EXPECT_EQ(textRow->GetText(), text);
    EXPECT_EQ(textRow->GetSize(), size);
    EXPECT_TRUE(CSweeperDetail::From(textRow)->IsSelected());
  }
}

class CloudJunk : public testing::Test {
 protected:
  CloudJunk() {
    UseGroup(R"(<item id="mixed" cloud="1" defcheck="0"/><item id="risky" cloud="1"/>)", R"(cloud="1")");
    AddJunk({L"mixed",
             {{L"a", 1},
              {L"b", 2},
              {.name = L"trusted", .size = 4, .excluded = true},
              {.name = L"unsafe", .size = 8, .unsafe = true}}});
    AddJunk({L"risky", {{.name = L"unsafe", .size = 16, .unsafe = true}}});
  }
};

TEST_F(CloudJunk, OnlyTheChosenFilesAreCleanedAndCounted) {
  const CTestEngine engine;
  engine.Scan();
  IItem* const item = engine.Find(L"mixed");
  CSweeperDetail::From(item->GetDetail(0))->SetChecked(false);
  VARIANT shown{};
  item->GetProperty(ItemProperty::ShownSize, &shown);
  EXPECT_EQ(shown.llVal, 2);

  engine.CleanAll();
  EXPECT_EQ(FilesLeft(L"mixed"), L"a trusted unsafe");
  EXPECT_EQ(FilesLeft(L"risky"), L"unsafe");
  EXPECT_EQ(engine.Find(L"g")->GetCleanedSize(), 2);
  EXPECT_EQ(item->GetDetailCount(), 3);
  EXPECT_FALSE(HasCheckedContent(engine.Find(L"g")));

  CSweeperDetail::From(item->GetDetail(1))->SetExcluded(false);
  engine.Scan();
  EXPECT_EQ(SumCheckedDetailSize(item), 5) << "scanned again at once, with the trusted list as it was left";
}

TEST_F(CloudJunk, SumsAndChoicesCoverTheChildrenAndLeaveNoRowsBehind) {
  const CTestEngine engine;
  engine.Scan();
  IItem* const group = engine.Find(L"g");
  int count = 100;
  EXPECT_EQ(SumCheckedDetailSize(group, &count), 3);
  EXPECT_EQ(count, 102);
  EXPECT_EQ(CountDetailRows(group).total, 4);

  SetDetailRowsCheck(group, true);
  EXPECT_EQ(SumCheckedDetailSize(group), 27);
  EXPECT_EQ(CountRiskyDetailRows(group), 2);

  EXPECT_TRUE(ResetDetailRowsToDefault(group));
  EXPECT_EQ(CountDetailRows(group).checked, 2);
  EXPECT_FALSE(engine.Find(L"risky")->GetCheck());
  EXPECT_EQ(CItemBase::From(engine.Find(L"mixed"))->GetStoredDetailCount(), 0);
}

// Pins a mend: a quote in a path is refused.
TEST(ExplorerSelection, APathCannotBecomeAnotherParameter) {
  EXPECT_EQ(MakeSelectParameters(L"C:\\a b\\c.tmp"), L" /select, \"C:\\a b\\c.tmp\"");
  EXPECT_FALSE(MakeSelectParameters(L"C:\\a\\Target.LNK"));
  EXPECT_FALSE(MakeSelectParameters(L"C:\\a\" ,\"C:\\b.exe"));
}

TEST(ExplorerSelection, TheViewIsTheThirdPaneOrTheLastOfFewer) {
  const WNDCLASSW paneClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = L"DirectUIHWND"};
  RegisterClassW(&paneClass);
  const HWND explorer = CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr);
  const win::ScopeExit destroy([explorer] { DestroyWindow(explorer); });
  const auto add = [&](const wchar_t* name) {
    return CreateWindowW(name, L"", WS_CHILD, 0, 0, 1, 1, explorer, nullptr, nullptr, nullptr);
  };

  add(L"Static");
  EXPECT_EQ(FindFolderView(explorer), nullptr);
  HWND view = nullptr;
  for (int pane = 1; pane <= 4; ++pane) {
    const HWND added = add(paneClass.lpszClassName);
    if (pane <= 3) view = added;
    EXPECT_EQ(FindFolderView(explorer), view) << pane;
  }
}

}  // namespace
}  // namespace tidex::test
