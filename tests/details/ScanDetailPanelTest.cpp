#include <optional>

#include "DetailDialogTest.h"
#include "ScriptedItem.h"
#include "details/DetailDispatcher.h"
#include "details/scan/ScanDetailIds.h"
#include "kit/Gate.h"
#include "kit/Journal.h"
#include "sample/Junk.h"
#include "sample/Traces.h"
#include "support/SampleState.h"
#include "win/Files.h"
#include "win/Format.h"
#include "win/Geometry.h"
#include "win/ScopeExit.h"

namespace tidex::test {
namespace {

using Id = ScanDetailId;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr vistrel::ElementId kStatusText = 6251;

constexpr char kRules[] = R"(
  <component id="1" unit="1" defcheck="1"><category id="101">
    <group id="g" name="临时文件" icon="IDR_ITEM_TEMP">
      <item id="t1" name="t1"/><item id="t2" name="t2"/><item id="t3" name="t3" defcheck="0"/>
    </group>
    <group id="other"><item id="slow"/></group>
  </category></component>
  <component id="2" unit="2" defcheck="1"><category id="201">
    <group id="traces" name="邮件" icon="IDR_ITEM_MAIL"><item id="e1" name="e1"/><item id="e2" name="e2"/></group>
  </category></component>)";

class CScanDetailPanelTest : public CDetailDialogTest {
 protected:
  void SetUp() override {
    CDetailDialogTest::SetUp();
    ResetToEmptySample(kRules);
    sample::AddJunk({.id = L"t1", .files = sample::NumberedFiles(L"a%d.tmp", 2, 100)});
    sample::AddJunk({.id = L"t2", .files = sample::NumberedFiles(L"b%d.tmp", 3, 1000)});
    sample::AddJunk({.id = L"t3", .files = sample::NumberedFiles(L"c%d.tmp", 1, 10)});
  }

  Isite::Ptr Row(const std::wstring& name) const { return RowWith(Id::Row, Id::RowName, name); }
  std::wstring Status(const std::wstring& name) const { return m_driver.Text(kStatusText, Row(name).Get()); }
  static size_t FilesLeft(const std::wstring& id) { return win::FindFiles(sample::JunkFolder(id) + L"\\*").size(); }

  void WaitUntilUnlocked() {
    ASSERT_TRUE(WaitUntilEnabled(Id::CloseButton));
    ASSERT_TRUE(WaitUntilEngineIdle());
    EXPECT_TRUE(m_driver.IsEnabled(Id::SelectAll));
  }
};

TEST_F(CScanDetailPanelTest, ListsTheLargestEntryFirstAndPagesThroughItsLines) {
  sample::AddJunk({.id = L"t1", .files = sample::NumberedFiles(L"a%d.tmp", 25, 1024)});
  Scan();
  Open(L"g");
  m_driver.Screenshot(L"scan-detail");

  EXPECT_EQ(m_driver.Text(Id::Title), L"临时文件：3 项，共 27.9KB 垃圾");
  EXPECT_THAT(Texts(Id::RowName), ElementsAre(L"t1", L"t2", L"t3"));
  const auto row = Row(L"t1");
  for (const size_t lines : {10, 20}) {
    EXPECT_EQ(m_driver.FindAll(Id::Line, row.Get()).size(), lines);
    m_driver.Click(Id::MoreLink, row.Get());
  }
  EXPECT_EQ(m_driver.FindAll(Id::Line, row.Get()).size(), 25u);
  EXPECT_FALSE(m_driver.IsShown(Id::MoreLink));
  EXPECT_GT(m_driver.Find(Id::List)->ScrollPos(), 0);

  m_driver.Click(Id::RowCheck, row.Get());
  EXPECT_TRUE(m_driver.IsShown(Id::Line, row.Get())) << "a click on the box must not fold the row";
  m_driver.Click(row.Get());
  EXPECT_FALSE(m_driver.IsShown(Id::Line, row.Get()));
}

// The engine would act on both behind the dialog's back: the second press of a double click would untick the box
// again, and a key would move the list.
TEST_F(CScanDetailPanelTest, RefusesTheSecondPressOfADoubleClickAndKeys) {
  sample::AddJunk({.id = L"t1", .files = sample::NumberedFiles(L"a%d.tmp", 25, 1024)});
  Scan();
  Open(L"g");
  const auto box = m_driver.Find(Id::SelectAll);
  m_driver.Click(box.Get());
  ASSERT_EQ(box->Check(), vistrel::kChecked);

  const POINT centre = win::Center(box->Rect());
  PostMessageW(box->Window(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
  PostMessageW(box->Window(), WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
  m_driver.Settle();
  EXPECT_EQ(box->Check(), vistrel::kChecked);
  EXPECT_TRUE(Find(L"t3")->GetCheck());

  m_driver.Click(Id::RowCheck, Row(L"t1").Get());
  for (const UINT key : {VK_END, VK_NEXT, VK_DOWN}) m_driver.PressKey(key);
  EXPECT_EQ(m_driver.Find(Id::List)->ScrollPos(), 0);
}

// Pins a mend: null rows are skipped.
TEST_F(CScanDetailPanelTest, SkipsMissingLinesAndOpensThePlaceOfALine) {
  const auto item = win::MakeCom<CScriptedItem>(L"lone", 24);
  for (int i = 0; i < 24; ++i) {
    const DetailFields fields{.text = std::to_wstring(i), .flag = i == 3};
    item->details.push_back(i % 2 ? win::MakeCom<CDetailBase>(fields) : nullptr);
  }
  item->SetCheck(TRUE, FALSE);
  Open(item.Get());

  m_driver.Click(Id::MoreLink);
  EXPECT_THAT(Texts(Id::LineText),
              ElementsAre(L"1", L"3", L"5", L"7", L"9", L"11", L"13", L"15", L"17", L"19", L"21", L"23"));
  m_driver.Click(Id::LineOpenLocation);
  EXPECT_EQ(item->opened, L"3");

  // A finding without children is its own row, and is cleaned from there.
  EXPECT_THAT(Texts(Id::RowName), ElementsAre(L"lone"));
  EXPECT_FALSE(m_driver.IsEnabled(Id::CleanButton));
  EXPECT_EQ(m_driver.Find(Id::SelectAll)->Check(), vistrel::kUnchecked);
}

TEST_F(CScanDetailPanelTest, OnlyTheChoiceOfASingleEntryIsRemembered) {
  Scan();
  Open(L"g");
  EXPECT_EQ(m_driver.Find(Id::SelectAll)->Check(), vistrel::kPartlyChecked);

  m_driver.Click(Id::RowCheck, Row(L"t1").Get());
  EXPECT_EQ(CleanIniValue(L"t1", L"ignore"), L"1");
  const auto stored = win::ReadWholeFile(CleanIniPath());

  m_driver.Click(Id::SelectAll);
  EXPECT_TRUE(Find(L"t1")->GetCheck() && Find(L"t3")->GetCheck());
  m_driver.Click(Id::SelectAll);
  EXPECT_FALSE(Find(L"t2")->GetCheck() || Find(L"g")->GetCheck());
  EXPECT_FALSE(m_driver.IsEnabled(Id::CleanButton));
  EXPECT_EQ(win::ReadWholeFile(CleanIniPath()), stored);

  m_driver.Click(Id::RestoreDefaults);
  EXPECT_EQ(CleanIniValue(L"t1", L"ignore"), L"absent");
  EXPECT_TRUE(Find(L"g")->GetCheck());
  EXPECT_EQ(m_driver.Find(Id::RowCheck, Row(L"t1").Get())->Check(), vistrel::kChecked);
  EXPECT_EQ(m_driver.Find(Id::RowCheck, Row(L"t3").Get())->Check(), vistrel::kUnchecked);
  EXPECT_THAT(m_owner.calls, ElementsAre(L"g 100", L"g 100", L"g 100", L"g 100"));
}

TEST_F(CScanDetailPanelTest, CleansTheCheckedEntriesAndNoOther) {
  const kit::CGate gate(L"scan-detail-clean");
  sample::AddJunk({.id = L"t1", .cleanGate = L"scan-detail-clean"});
  Scan();
  Open(L"g");
  m_driver.Click(Id::CleanButton);
  ASSERT_TRUE(m_driver.WaitUntil([&] { return Status(L"t1") == L"正在清理…"; }));
  m_driver.Screenshot(L"scan-detail-cleaning");
  EXPECT_FALSE(m_driver.IsEnabled(Id::CloseButton));
  m_driver.ClickAt(Row(L"t3").Get());
  EXPECT_FALSE(m_driver.IsShown(Id::Line));

  gate.Open();
  WaitUntilUnlocked();
  m_driver.Screenshot(L"scan-detail-done");
  EXPECT_EQ(FilesLeft(L"t1") + FilesLeft(L"t2"), 0u);
  EXPECT_EQ(FilesLeft(L"t3"), 1u);
  EXPECT_THAT(Texts(kStatusText), ElementsAre(L"清理完成", L"清理完成"));
  EXPECT_EQ(m_driver.FindAll(Id::RowCleanLink).size(), 1u);
  EXPECT_EQ(Row(L"t1")->LineCount(), 0) << "pins a mend: a cleaned row lists nothing";
  EXPECT_TRUE(m_driver.IsShown(Id::DoneText));
  EXPECT_FALSE(m_driver.IsShown(Id::CleanButton));
  EXPECT_THAT(m_owner.calls, ElementsAre(L"t2 101", L"g 102", L"t1 101", L"g 102"));
  EXPECT_EQ(CleanIniValue(L"cleanrst", L"accumcleansize"), L"3200");
}

TEST_F(CScanDetailPanelTest, ALinkCleansItsEntryEvenWhenUncheckedAndLeavesItSo) {
  sample::AddJunk({.id = L"t3", .files = {{L"c1.tmp", 3'000'000'000}, {L"c2.tmp", 1'999'999'999}, {L"c3.tmp", 1}}});
  Scan();
  Open(L"g");
  m_driver.Click(Id::RowCleanLink, Row(L"t3").Get());
  WaitUntilUnlocked();

  EXPECT_EQ(FilesLeft(L"t3"), 0u);
  EXPECT_EQ(FilesLeft(L"t1"), 2u);
  EXPECT_FALSE(Find(L"t3")->GetCheck());
  EXPECT_THAT(m_owner.calls, ElementsAre(L"t3 101", L"t3 104 g"));
  EXPECT_THAT(UsageRecords(),
              ElementsAre(L"<type=tidex><SubType=KeyItems><ID=t3,ScanIDSize=5000000000,ScanIDFileCount=3,del=1>"));
}

TEST_F(CScanDetailPanelTest, AFailedEntryIsNotCalledCleaned) {
  sample::AddJunk({.id = L"t2", .failing = true});
  Scan();
  Open(L"g");
  m_driver.Click(Id::CleanButton);
  WaitUntilUnlocked();

  EXPECT_EQ(Status(L"t2"), L"");
  EXPECT_EQ(m_driver.Text(Id::RowCount, Row(L"t2").Get()), L"1 个文件");
  EXPECT_TRUE(m_driver.IsEnabled(Id::CleanButton));
  EXPECT_EQ(CleanIniValue(L"cleanrst", L"accumcleansize"), L"2200");
  EXPECT_THAT(UsageRecords(), ElementsAre(Not(HasSubstr(L"t2"))));
}

// Pins a mend: a refusal returns the dialog to its state before the click.
TEST_F(CScanDetailPanelTest, ARefusedCleanChangesNothing) {
  const kit::CGate gate(L"scan-detail-busy");
  sample::AddJunk({.id = L"slow", .files = {{L"s.tmp", 1}}, .cleanGate = L"scan-detail-busy"});
  Scan();
  Open(L"g");
  OccupyEngine(L"slow");

  m_driver.Click(Id::CleanButton);
  m_driver.Click(Id::RowCleanLink, Row(L"t3").Get());
  EXPECT_TRUE(m_driver.IsEnabled(Id::CloseButton));
  EXPECT_FALSE(Find(L"t3")->GetCheck());

  gate.Open();
  WaitUntilUnlocked();
  EXPECT_EQ(FilesLeft(L"t1"), 2u);
  EXPECT_THAT(m_owner.calls, IsEmpty());
}

TEST_F(CScanDetailPanelTest, ARunningProgramIsClosedOnlyWhenTheUserAgrees) {
  sample::AddTrace({.id = L"e1", .entries = {L"x", L"y"}, .heldBy = L"a.exe|b.exe|c.exe|"});
  sample::AddTrace({.id = L"e2", .entries = {L"z"}});
  Scan();
  Open(L"traces");
  EXPECT_EQ(m_driver.Text(Id::Title), L"邮件：2 项，共 3 条痕迹");
  m_driver.Screenshot(L"scan-detail-traces");

  m_driver.Click(Id::CleanButton);
  EXPECT_EQ(m_driver.Text(Id::ItemWarningDescription), L"还可能关闭：a.exe b.exe等");
  EXPECT_FALSE(m_driver.IsEnabled(Id::CloseButton));
  ASSERT_TRUE(m_driver.WaitUntil([&] { return m_driver.Find(Id::ItemWarning)->Rect().left == 0; }));
  m_driver.Screenshot(L"scan-detail-item-warning");
  m_driver.Click(Id::ItemWarningCancel);
  ASSERT_TRUE(m_driver.WaitUntilHidden(Id::ItemWarning));
  WaitUntilUnlocked();
  EXPECT_EQ(m_driver.FindAll(Id::RowCleanLink).size(), 2u);
  EXPECT_EQ(sample::CountTraceEntries(L"e2"), 1);

  m_driver.Click(Id::CleanButton);
  m_driver.Click(Id::ItemWarningCloseAndClean);
  WaitUntilUnlocked();
  EXPECT_EQ(sample::CountTraceEntries(L"e1") + sample::CountTraceEntries(L"e2"), 0);
  EXPECT_THAT(UsageRecords(), IsEmpty());
}

TEST_F(CScanDetailPanelTest, TheWarningOfOneEntrySlidesIntoItsRow) {
  sample::AddJunk({.id = L"t3", .held = true});
  Scan();
  Open(L"g");
  const auto row = Row(L"t3");

  m_driver.Click(Id::RowCleanLink, row.Get());
  EXPECT_THAT(m_driver.Text(Id::EntryWarningText, row.Get()), HasSubstr(L"临时文件"));
  ASSERT_TRUE(m_driver.WaitUntil([&] { return row->Find(Id::EntryWarning)->Rect().left == row->Rect().left; }));
  m_driver.Screenshot(L"scan-detail-entry-warning");
  m_driver.Click(Id::EntryWarningCancel);
  ASSERT_TRUE(m_driver.WaitUntil([&] { return !row->Find(Id::EntryWarning); }));
  EXPECT_EQ(FilesLeft(L"t3"), 1u);

  m_driver.Click(Id::RowCleanLink, row.Get());
  m_driver.Click(Id::EntryWarningCloseAndClean);
  WaitUntilUnlocked();
  EXPECT_EQ(FilesLeft(L"t3"), 0u);
  EXPECT_EQ(FilesLeft(L"t1"), 2u);
  EXPECT_FALSE(Find(L"t3")->GetCheck());
  EXPECT_THAT(m_owner.calls, ElementsAre(L"t3 101", L"t3 104 g")) << "pins a mend: the report names the entry cleaned";
}

// Pins a mend: a cancel resets every pending entry.
TEST_F(CScanDetailPanelTest, AnEntryThatTurnsOutHeldWaitsForTheAnswerAndIsResetByCancel) {
  const kit::CGate first(L"scan-detail-first");
  const kit::CGate last(L"scan-detail-last");
  sample::AddJunk({.id = L"t2", .cleanGate = L"scan-detail-first"});
  sample::AddJunk({.id = L"t3", .cleanGate = L"scan-detail-last"});
  Scan();
  Find(L"t3")->SetCheck(TRUE, TRUE);
  Open(L"g");
  m_driver.Click(Id::CleanButton);
  sample::AddJunk({.id = L"t1", .held = true});
  first.Open();
  ASSERT_TRUE(m_driver.WaitUntilShown(Id::ItemWarning));
  EXPECT_EQ(Status(L"t1"), L"等待关闭程序");

  // The engine is still at the last entry and refuses.
  m_driver.Click(Id::ItemWarningCloseAndClean);
  last.Open();
  ASSERT_TRUE(WaitUntilEngineIdle());
  EXPECT_FALSE(m_driver.IsEnabled(Id::CloseButton) || m_driver.IsEnabled(Id::CleanButton));

  m_driver.Click(Id::ItemWarningCancel);
  WaitUntilUnlocked();
  EXPECT_EQ(Status(L"t1"), L"");
  EXPECT_TRUE(m_driver.IsShown(Id::RowCleanLink, Row(L"t1").Get()));
  EXPECT_TRUE(m_driver.IsEnabled(Id::CleanButton));
  EXPECT_EQ(FilesLeft(L"t1"), 2u);
  EXPECT_THAT(kit::Journal::Read(L"junk-terminate"), IsEmpty());
}

// A departure: every held row tells that it waits, where only the first one would.
TEST_F(CScanDetailPanelTest, EveryEntryThatTurnsOutHeldInOneCleanWaitsForItsProgram) {
  Scan();
  const auto item = win::MakeCom<CScriptedItem>(L"g");
  for (const wchar_t* name : {L"first", L"second"}) item->Add(name).cleanResult = kItemHeld;
  item->Add(L"free");
  item->SetCheck(TRUE, TRUE);
  Open(item.Get());

  m_driver.Click(Id::CleanButton);
  ASSERT_TRUE(m_driver.WaitUntilShown(Id::ItemWarning));
  ASSERT_TRUE(WaitUntilEngineIdle());
  m_driver.Settle();
  EXPECT_EQ(Status(L"first"), L"等待关闭程序");
  EXPECT_EQ(Status(L"second"), L"等待关闭程序");
  EXPECT_EQ(Status(L"free"), L"清理完成");
}

// Pins a mend: a held entry of a one-entry clean gets its warning.
TEST_F(CScanDetailPanelTest, ASingleEntryThatTurnsOutHeldGetsItsWarning) {
  Scan();
  const auto item = win::MakeCom<CScriptedItem>(L"g");
  CScriptedItem& entry = item->Add(L"late");
  entry.cleanResult = kItemHeld;
  Open(item.Get());

  m_driver.Click(Id::RowCleanLink);
  ASSERT_TRUE(m_driver.WaitUntilShown(Id::EntryWarning));
  EXPECT_EQ(Status(L"late"), L"");
  m_driver.Click(Id::EntryWarningCancel);
  WaitUntilUnlocked();
  EXPECT_FALSE(entry.GetCheck());
  EXPECT_THAT(m_owner.calls, ElementsAre(L"late 101"));
}

TEST_F(CScanDetailPanelTest, ClosesInTheMiddleOfASlideOrAClean) {
  const kit::CGate gate(L"scan-detail-close");
  sample::AddJunk({.id = L"t1", .held = true});
  sample::AddJunk({.id = L"t3", .cleanGate = L"scan-detail-close"});
  Scan();
  Open(L"g");
  m_driver.Click(Id::CleanButton);
  CloseWindow();

  Open(L"g");
  m_driver.Click(Id::RowCleanLink, Row(L"t3").Get());
  ASSERT_TRUE(gate.WaitUntilReached());
  CloseWindow();
  EXPECT_FALSE(Find(L"t3")->GetCheck()) << "it was checked for this clean only";
  gate.Open();
  ASSERT_TRUE(WaitUntilEngineIdle());
  EXPECT_EQ(FilesLeft(L"t3"), 0u);
  EXPECT_THAT(m_owner.calls, Not(Contains(L"t3 104 g")));
}

// Pins a mend: rows that a running clean reads are kept.
TEST_F(CScanDetailPanelTest, DetailRowsAreDroppedOnClosingUnlessACleanStillReadsThem) {
  const kit::CGate gate(L"scan-detail-rows");
  const auto item = win::MakeCom<CScriptedItem>(L"g");
  item->Add(L"slow").cleanGate = &gate;
  Scan();
  Open(item.Get());
  CloseWindow();
  EXPECT_EQ(item->timesDetailsCleared, 1);

  Open(item.Get());
  m_driver.Click(Id::RowCleanLink);
  CloseWindow();
  EXPECT_EQ(item->timesDetailsCleared, 1);
  gate.Open();
  ASSERT_TRUE(WaitUntilEngineIdle());
}

TEST_F(CScanDetailPanelTest, OnlyALineThatIsCutOffGetsATip) {
  const std::wstring longText(200, L'x');
  const auto item = win::MakeCom<CScriptedItem>(L"g");
  for (const std::wstring& text : {std::wstring(L"short"), longText}) {
    item->details.push_back(win::MakeCom<CDetailBase>(DetailFields{.text = text}));
  }
  Open(item.Get());

  const auto lines = m_driver.FindAll(Id::Line);
  for (const auto& line : lines) m_driver.Hover(line.Get());
  ASSERT_TRUE(m_driver.WaitUntil([&] { return lines[1]->TipText() == longText; }));
  EXPECT_EQ(lines[0]->TipText(), L"");
}

TEST_F(CScanDetailPanelTest, OneDialogIsOpenAtATime) {
  Open(static_cast<IItem*>(nullptr));
  // A window that the open dialog leaves enabled, so that only the guard stands in the way.
  const HWND other =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  const win::ScopeExit destroy([&] { DestroyWindow(other); });
  ASSERT_TRUE(IsWindowEnabled(other));
  std::optional<bool> shown;
  m_driver.Start([&] { shown = ShowItemDetailDialog(other, GetDetailDialogGuard(), nullptr, &m_owner, false); });
  ASSERT_TRUE(shown.has_value()) << "a second dialog is open";
  EXPECT_FALSE(*shown);

  m_driver.Click(Id::CloseButton);
  ASSERT_TRUE(m_driver.WaitUntilFinished());
  EXPECT_TRUE(GetDetailDialogGuard());
}

// A details click that comes due while a message box or another dialog is over the page opens nothing: closing the
// dialog would give the page back while the other one still runs.
// Pins a mend: no detail dialog opens over another modal window.
TEST_F(CScanDetailPanelTest, NoDialogOpensOverAnotherModalWindow) {
  EnableWindow(Owner(), FALSE);
  const bool shown = ShowItemDetailDialog(Owner(), GetDetailDialogGuard(), nullptr, &m_owner, false);
  EnableWindow(Owner(), TRUE);
  EXPECT_FALSE(shown);
  EXPECT_TRUE(GetDetailDialogGuard());
  EXPECT_EQ(m_driver.FrontWindow(), Owner());
}

}  // namespace
}  // namespace tidex::test
