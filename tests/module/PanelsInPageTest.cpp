// The panels in a page of this program's own, so that a test can reach the page's engine and the clean result.
#include <gmock/gmock.h>

#include "data/engine/CleanResultData.h"
#include "data/engine/DataEngineHolder.h"
#include "kit/Gate.h"
#include "kit/Journal.h"
#include "module/ZelkTidexUIPage.h"
#include "page/list/ScanList.h"
#include "page/panels/EngineRequest.h"
#include "page/panels/ScanResultPanel.h"
#include "page/panels/TopPanel.h"
#include "sample/Junk.h"
#include "sample/Programs.h"
#include "support/CleanPageUser.h"
#include "support/ReportRecorder.h"
#include "support/RoadSample.h"
#include "support/SharedHost.h"
#include "win/ScopeExit.h"

namespace tidex::test {
namespace {

using namespace testing;
using enum PageId;

enum class PageLinkId { LinkBar = 61202 };
using enum PageLinkId;

struct CMockLauncher : IDetailDialogLauncher {
  MOCK_METHOD(bool, ShowItemDetail, (HWND, IItem*, IPopUICallBack*, bool, POINT), (override));
  MOCK_METHOD(void, ShowIgnoredPrograms, (HWND, CScanListGroup*, IIgnoreSoftPanelCallback*), (override));
};

class CPanelsInPageTest : public Test {
 protected:
  void SetUp() override { LayOutRoadSample(); }
  void TearDown() override {
    m_gate.Open();
    if (m_page) m_page->Close();
  }

  void OpenPage() {
    m_page = std::make_unique<CZelkTidexUIPage>();
    ASSERT_TRUE(m_page->StartUp(SharedHost().Engine(), SharedHost().PageSite(), nullptr));
  }

  static IItem* Item(const wchar_t* id) { return FindItem(*GetDataEngineHolder().GetEngine().Get(), id); }
  CScanResultPanel& ResultPanel() { return dynamic_cast<CScanResultPanel&>(*m_page->GetPanel(PanelId::ScanResult)); }

  // Cleans the item "web", which must have been laid out with the gate.
  void KeepEngineBusy() {
    IItem* const item = Item(L"web");
    item->SetCheck(TRUE, FALSE);
    ASSERT_TRUE(GetDataEngineHolder().GetEngine()->Clean(&item, 1, TRUE, m_otherListener.Get()));
    ASSERT_TRUE(m_gate.WaitUntilReached());
  }
  void LayOutSlowJunk() { sample::AddJunk({.id = L"web", .files = {{L"a", 1}}, .cleanGate = m_gateName}); }
  // After a first scan, with the engine kept busy.
  void ReturnToTheStartWhileTheEngineIsBusy() {
    LayOutSlowJunk();
    OpenPage();
    m_driver.Click(CookieButton);
    ASSERT_TRUE(m_user.Scan());
    ASSERT_NO_FATAL_FAILURE(KeepEngineBusy());
    m_driver.Click(RescanLink);
  }

  void CleanWithoutRiskyFindings() {
    ASSERT_TRUE(m_driver.Click(CleanButton) && m_driver.WaitUntilShown(RiskId::LeaveOut));
    ASSERT_TRUE(m_driver.Click(RiskId::LeaveAllOut));
  }

  const std::wstring m_gateName = L"busy-engine";
  const kit::CGate m_gate{m_gateName};
  const ComPtr<CReportRecorder> m_otherListener = win::MakeCom<CReportRecorder>();
  std::unique_ptr<CZelkTidexUIPage> m_page;
  CWindowDriver m_driver;
  CCleanPageUser m_user{m_driver};
};

// Pins a mend: the list ends above the page's links.
TEST_F(CPanelsInPageTest, SumsTheCleanByCategory) {
  OpenPage();
  ASSERT_TRUE(m_user.Scan());
  const CElement links = m_driver.Find(LinkBar);
  ASSERT_TRUE(links);
  EXPECT_LE(CScanList::GetInstance().GetElement().Rect().bottom, links.Rect().top);
  // Pins a mend: bytes that went before the clean have been recorded by whoever removed them.
  IItem* const bin = Item(L"g_bin");
  ASSERT_TRUE(GetDataEngineHolder().GetEngine()->Clean(&bin, 1, FALSE, nullptr));
  m_driver.Click(CleanButton);
  ASSERT_TRUE(m_driver.WaitUntilShown(RiskId::LeaveOut));
  m_driver.Click(RiskId::CleanAll);
  ASSERT_TRUE(m_driver.Click(RebootId::Later));

  const CCleanResultData& result = GetCleanResultData();
  std::map<std::wstring, std::pair<LONGLONG, int>> amounts;
  for (const CategoryResult& category : result.GetCategoryResults()) {
    amounts[category.categoryId] = {category.amount, category.count};
  }
  EXPECT_THAT(amounts,
              UnorderedElementsAre(Pair(L"101", Pair(1200, 0)), Pair(L"102", Pair(0, 0)), Pair(L"103", Pair(0, 0)),
                                   Pair(L"201", Pair(3, 0)), Pair(L"301", Pair(2, 0)), Pair(L"401", Pair(4, 0)),
                                   Pair(L"601", Pair(5000, 1)), Pair(L"701", Pair(1, 0)), Pair(L"0", Pair(4, 0))));
  EXPECT_EQ(result.GetTotalSize(), 1200);
  ASSERT_EQ(result.GetBlockedItemCount(), 1);
  EXPECT_EQ(result.GetBlockedItem(0)->item.Get(), Item(L"g_chat"));
  EXPECT_EQ(CScanList::GetInstance().GetGroupCount(), 0);
}

TEST_F(CPanelsInPageTest, TheListsTemplatesStayOutOfSightWhereverTheThemePutsThem) {
  enum class TemplateId {
    ItemRow = 6023,
    Header = 6020,
    Separator = 6289,
    MoreRow = 6238,
    Loading = 6278,
    Unselected = 6617
  };
  constexpr TemplateId kTemplates[] = {TemplateId::ItemRow, TemplateId::Header,  TemplateId::Separator,
                                       TemplateId::MoreRow, TemplateId::Loading, TemplateId::Unselected};
  OpenPage();
  const CElement root = m_page->GetRootSite();
  for (const TemplateId id : kTemplates) root.Find(id).Show();
  ASSERT_TRUE(m_page->GetPanel(PanelId::Scan));
  for (const TemplateId id : kTemplates) EXPECT_FALSE(root.Find(id).IsVisible()) << static_cast<int>(id);
}

TEST_F(CPanelsInPageTest, TheLastProgramKeepsItsTileWhileItIsRemoved) {
  sample::AddProgram(
      {.id = L"rogue", .name = L"Rogue", .properties = {{SoftProperty::Rogue, L"1"}}, .removalGate = m_gateName});
  OpenPage();
  ASSERT_TRUE(m_user.Scan());
  Item(L"g_bin")->SetCheck(FALSE, TRUE);
  m_driver.Click(CleanButton);
  if (m_driver.IsShown(RiskId::LeaveOut)) m_driver.Click(RiskId::CleanAll);
  ASSERT_TRUE(m_driver.WaitUntil([this] { return m_gate.WaitUntilReached(0); }));
  EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_ABOVE_NORMAL);
  EXPECT_TRUE(m_user.TileBox(L"Rogue"));
  m_gate.Open();
  ASSERT_TRUE(m_user.WaitForCleanResult());
  EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_NORMAL);
}

// Pins a mend: the last program of a clean that stays is not counted as removed.
TEST_F(CPanelsInPageTest, ALastProgramThatStaysIsNotCountedAsRemoved) {
  ResetToEmptyRoadSample();
  sample::AddProgram({.id = L"rogue", .properties = {{SoftProperty::Rogue, L"1"}}, .removalFailure = 5});
  OpenPage();
  ASSERT_TRUE(m_user.Scan());
  m_driver.Click(CleanButton);
  if (m_driver.IsShown(RiskId::LeaveOut)) m_driver.Click(RiskId::CleanAll);
  ASSERT_TRUE(m_user.WaitForCleanResult());
  const auto& results = GetCleanResultData().GetCategoryResults();
  const auto software = std::ranges::find(results, std::wstring(L"601"), &CategoryResult::categoryId);
  ASSERT_NE(software, results.end());
  EXPECT_EQ(software->count, 0);
}

// Pins a mend: a program of size 0 has nothing found, and still its tile goes when it is removed.
TEST_F(CPanelsInPageTest, EachProgramOfSizeZeroLeavesWhenItIsRemovedAndNotBefore) {
  ResetToEmptyRoadSample();
  const std::map<std::wstring, kit::CGate> gates = [] {
    std::map<std::wstring, kit::CGate> made;
    for (const wchar_t* name : {L"ZeroA", L"ZeroB", L"ZeroC"})
      made.emplace(name, kit::CGate(L"removal-" + std::wstring(name)));
    return made;
  }();
  const win::ScopeExit openAll([&gates] {
    for (const auto& [name, gate] : gates) gate.Open();
  });
  for (const auto& [name, gate] : gates) {
    sample::AddProgram(
        {.id = name, .size = 0, .properties = {{SoftProperty::Rogue, L"1"}}, .removalGate = L"removal-" + name});
  }
  OpenPage();
  ASSERT_TRUE(m_user.Scan());
  // The programs are removed in the order of their tiles.
  std::vector<std::wstring> names = m_user.Texts(TileName);
  std::erase_if(names, [&gates](const std::wstring& name) { return !gates.contains(name); });
  ASSERT_EQ(names.size(), gates.size());
  m_driver.Click(CleanButton);
  if (m_driver.IsShown(RiskId::LeaveOut)) m_driver.Click(RiskId::CleanAll);

  for (size_t removed = 0; removed < names.size(); ++removed) {
    SCOPED_TRACE(testing::PrintToString(names[removed]));
    const kit::CGate& gate = gates.at(names[removed]);
    ASSERT_TRUE(m_driver.WaitUntil([&gate] { return gate.WaitUntilReached(0); }));
    m_driver.Settle();
    for (size_t later = removed; later < names.size(); ++later) {
      EXPECT_TRUE(m_user.TileBox(names[later])) << testing::PrintToString(names[later]) << " left before its removal";
    }
    gate.Open();
    EXPECT_TRUE(m_driver.WaitUntil([&] { return !m_user.TileBox(names[removed]); }));
  }
  ASSERT_TRUE(m_user.WaitForCleanResult());
}

// Pins a mend: after three refused starts no last clean is stored.
TEST_F(CPanelsInPageTest, ARefusedCleanStoresNothing) {
  LayOutSlowJunk();
  sample::AddJunk({.id = L"bin"});
  OpenPage();
  m_driver.Click(CookieButton);
  ASSERT_TRUE(m_user.Scan());
  ASSERT_NO_FATAL_FAILURE(KeepEngineBusy());
  ASSERT_NO_FATAL_FAILURE(CleanWithoutRiskyFindings());
  ASSERT_TRUE(m_user.WaitForCleanResult());
  EXPECT_EQ(m_driver.Text(FreedSize), L"释放空间 0KB");
  EXPECT_EQ(ReadCleanIni(L"cleanrst", L"lastcleantime"), L"none");
  EXPECT_EQ(CountJunkFiles(L"temp"), 2);
}

// Pins a mend: a cancel while a retry waits drops the retry.
TEST_F(CPanelsInPageTest, CancellingAScanThatWaitsForTheEngineDropsTheRetry) {
  ASSERT_NO_FATAL_FAILURE(ReturnToTheStartWhileTheEngineIsBusy());
  m_driver.Click(ScanButton);
  m_driver.Click(CancelButton);
  m_gate.Open();
  ASSERT_TRUE(m_user.WaitForScanResult());
  EXPECT_TRUE(CScanList::GetInstance().LastScanSummary().cancelled);
  EXPECT_FALSE(m_driver.WaitUntil([] { return kit::Journal::Read(L"usage").size() > 1; }, std::chrono::seconds(3)));
}

TEST_F(CPanelsInPageTest, AScanThatTheEngineRefusesThreeTimesEndsOnAUsableScreen) {
  ASSERT_NO_FATAL_FAILURE(ReturnToTheStartWhileTheEngineIsBusy());
  const DWORD start = GetTickCount();
  ASSERT_TRUE(m_user.Scan());
  EXPECT_GE(GetTickCount() - start, 2 * CEngineRequest::kPauseMs);
  EXPECT_TRUE(m_driver.IsEnabled(RescanLink));

  m_gate.Open();
  ASSERT_TRUE(m_otherListener->WaitForEnd());
  m_driver.Click(RescanLink);
  ASSERT_TRUE(m_user.Scan());
  EXPECT_EQ(m_driver.Text(Title), L"共发现2.0KB垃圾，已选中2.0KB");
}

TEST_F(CPanelsInPageTest, WithoutAnEngineAScanEndsWithNothingFound) {
  OpenPage();
  m_page->Close();
  m_driver.Click(ScanButton);
  ASSERT_TRUE(m_driver.WaitUntilShown(RescanLink));
  EXPECT_EQ(m_driver.Text(Description), L"暂未发现需要清理的内容");
  EXPECT_FALSE(m_driver.IsEnabled(CleanButton));
}

// Pins a mend: a refused close-and-clean gives the list and its button back.
TEST_F(CPanelsInPageTest, ARefusedCloseAndCleanGivesTheListBack) {
  LayOutSlowJunk();
  OpenPage();
  m_driver.Click(CookieButton);
  ASSERT_TRUE(m_user.Scan());
  Item(L"g_web")->SetCheck(FALSE, TRUE);
  ASSERT_NO_FATAL_FAILURE(CleanWithoutRiskyFindings());
  ASSERT_TRUE(m_user.WaitForCleanResult());
  ASSERT_NO_FATAL_FAILURE(KeepEngineBusy());

  m_driver.Click(CleanRemaining);
  m_driver.Click(CloseRunning);
  EXPECT_TRUE(m_driver.IsEnabled(CleanRemaining));
  EXPECT_TRUE(m_driver.IsShown(RemainingBox));
  EXPECT_EQ(m_driver.Text(RemainingAmount), L"0.3KB");
}

// Pins mends: a row that the dialog destroys goes no further, and no row is moved in its place.
TEST_F(CPanelsInPageTest, APluginGroupThatItsDialogEmptiesLosesItsTile) {
  OpenPage();
  ASSERT_TRUE(m_user.Scan());
  CMockLauncher launcher;
  ResultPanel().SetDialogLauncher(&launcher);
  EXPECT_CALL(launcher, ShowItemDetail(_, Item(L"701_3"), _, false, _))
      .WillOnce([](HWND, IItem* group, IPopUICallBack* callback, bool, POINT) {
        group->SetCheck(TRUE, TRUE);
        GetDataEngineHolder().GetEngine()->Clean(&group, 1, FALSE, nullptr);
        callback->OnPopUICommand(group, PopUICommand::Cleaned, nullptr);
        return true;
      });
  m_driver.Click(m_user.TileBox(L"Optional").Get());
  m_driver.Click(PluginConfirmId::Confirm);
  EXPECT_TRUE(m_driver.WaitUntil([this] { return !m_user.TileBox(L"Optional"); }));
  EXPECT_TRUE(m_driver.IsEnabled(List));
}

TEST_F(CPanelsInPageTest, AProgramThatIsKeptInItsDialogLeavesTheSelection) {
  OpenPage();
  ASSERT_TRUE(m_user.Scan());
  CMockLauncher launcher;
  ResultPanel().SetDialogLauncher(&launcher);
  EXPECT_CALL(launcher, ShowItemDetail(_, Item(L"soft_rogue"), _, false, _))
      .WillOnce([this](HWND, IItem* program, IPopUICallBack* callback, bool, POINT) {
        EXPECT_FALSE(m_driver.IsEnabled(List));
        callback->OnPopUICommand(program, PopUICommand::ProgramIgnored, nullptr);
        return true;
      });
  m_driver.Click(m_driver.FindByText(TileName, L"Rogue").Get());
  ASSERT_TRUE(m_driver.WaitUntil([this] { return !m_user.TileBox(L"Rogue"); }));
  EXPECT_THAT(m_driver.Text(Description), Not(HasSubstr(L"软件")));

  EXPECT_CALL(launcher, ShowIgnoredPrograms(_, CScanList::GetInstance().FindGroupById(L"601"), _));
  m_driver.Click(m_driver.FindByText(TileName, L"已保留的软件").Get());
}

// Pins a mend: a negative size is green.
TEST_F(CPanelsInPageTest, TheBannerIsGreenUnlessThereIsJunk) {
  OpenPage();
  m_page->Show(0, 0);
  const auto bannerAfter = [this](LONGLONG size) {
    kit::Journal::Clear();
    m_page->GetTopPanel()->SetScannedSize(size);
    return kit::Journal::Read(L"page-banner");
  };
  const auto yellow = bannerAfter(1);
  EXPECT_THAT(yellow, SizeIs(1));
  EXPECT_THAT(bannerAfter(100 << 20), IsEmpty());
  EXPECT_EQ(bannerAfter((100 << 20) + 1), yellow);
  const auto green = bannerAfter(0);
  EXPECT_NE(green, yellow);
  bannerAfter(1);
  EXPECT_EQ(bannerAfter(-1), green);
}

}  // namespace
}  // namespace tidex::test
