/*
 * Clicks through the dialog that lists a group's plug-ins and checks its rows, the sample's
 * installed state and the calls its owner receives. Most tests add sample plug-ins, scan, open a
 * group by its id and then click; plug-ins have to be added before the scan to be found by it.
 * Gates hold a removal in the engine so that something can change while a clean runs, and the
 * saved flags of closed programs decide whether a plug-in is held. The order of the owner's calls
 * is part of what is checked, so a new or missing report breaks a test. The comparison of two rows
 * is also tested alone, without a window.
 */
#include "DetailDialogTest.h"
#include "ScriptedItem.h"
#include "data/engine/CleanResultData.h"
#include "details/DetailDispatcher.h"
#include "details/pluginfile/PluginDetailDlg.h"
#include "details/plugins/CleanPluginDetailPanel.h"
#include "details/plugins/PluginDetailIds.h"
#include "details/plugins/PluginList.h"
#include "details/vote/PluginVoteDlg.h"
#include "kit/Gate.h"
#include "kit/Journal.h"
#include "kit/Manifest.h"
#include "kit/PluginStore.h"
#include "sample/Plugins.h"
#include "support/CleanPageUser.h"
#include "support/SampleState.h"

namespace tidex::test {
namespace {

using Id = PluginDetailId;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Plug-ins in 701_2 start checked because of defcheck, those in 701_3 do not. The tests choose
// their group accordingly.
constexpr char kRules[] = R"(
  <component id="7" unit="4" installed="1"><category id="701" name="插件" icon="IDR_ICON_PLUGIN" scannocfg="1">
    <group id="701_1" name="恶意插件" icon="IDR_PLUGIN_MALICIOUS" defcheck="1"/>
    <group id="701_2" name="建议清理" icon="IDR_PLUGIN_SUGGESTED" defcheck="1"/>
    <group id="701_3" name="可选清理" icon="IDR_PLUGIN_OPTIONAL"/>
    <group id="701_4" name="建议保留" icon="IDR_PLUGIN_KEEP"/>
    <group id="701_5" name="已信任" icon="IDR_PLUGIN_TRUSTED"/>
  </category></component>)";

// The score runs from -100 to 100 and shows as 0 to 10; 0 is none.
std::map<std::wstring, std::wstring> Scored(int legacyScore, int cleanRatio, const wchar_t* votable = L"1") {
  // A legacy score of 80 shows as 8.0, but with IsVotable at 0 the same score counts as none.
  return {{L"IsVotable", votable},
          {L"LegacyID", L"101"},
          {L"LegacyScore", std::to_wstring(legacyScore)},
          {L"CleanRatio", std::to_wstring(cleanRatio)},
          {L"Company", L"示例公司"},
          {L"Description", L"示例插件"}};
}

// Which of the sample's programs count as closed, whatever the plug-ins' manifests say.
void SetClosedPrograms(DWORD flags) {
  // The manifest is written anew with this one value, so a call replaces the earlier flags and
  // does not add to them. With 0x02 a plug-in whose heldBy is 0x02 can be cleaned; with 0 it is
  // held again.
  kit::CManifest state;
  state.SetNumber(L"ClosedProcesses", flags);
  ASSERT_TRUE(state.Save(kit::PluginControlManifestPath()));
}

// An owner that runs a hook inside the report itself, for tests that must change something at
// exactly that moment.
class CHookedOwner final : public IPopUICallBack {
 public:
  explicit CHookedOwner(std::function<void(IItem*, PopUICommand)> hook) : m_hook(std::move(hook)) {}
  void OnPopUICommand(IItem* item, PopUICommand command, IItem*) override { m_hook(item, command); }

 private:
  std::function<void(IItem*, PopUICommand)> m_hook;
};

class CPluginDetailPanelTest : public CDetailDialogTest {
 protected:
  // No scan here: each test first adds its own plug-ins, and the rules must be in place before
  // that.
  void SetUp() override {
    CDetailDialogTest::SetUp();
    ResetToEmptySample(kRules);
  }

  // The row found by its name is passed on to narrow later lookups and clicks, since the ids
  // inside a row repeat in every row.
  Isite::Ptr Row(const std::wstring& name) const { return RowWith(Id::Row, Id::RowName, name); }
  std::vector<std::wstring> Names() const { return Texts(Id::RowName); }

  // P, which needs a restart, is cleaned; Q's program starts meanwhile, so the group warning comes up for Q.
  void CleanWhileQStartsItsProgram() {
    // The gate exists before P's removal can start, so that removal waits in the engine until the
    // test opens it.
    const kit::CGate gate(L"plugin-detail-first");
    sample::AddPlugin({.id = L"p",
                       .title = L"P",
                       .attributes = {{L"NeedReboot", L"1"}, {L"IsVotable", L"1"}, {L"LegacyScore", L"-90"}},
                       .removalGate = L"plugin-detail-first"});
    sample::AddPlugin({.id = L"q", .title = L"Q", .attributes = Scored(80, 10), .heldBy = 0x02});
    // Q's program counts as closed at first, so nothing is held when the clean button is clicked
    // and the clean starts.
    SetClosedPrograms(0x02);
    Scan();
    GetCleanResultData().SetNeedsReboot(true);
    Open(L"701_2");
    // The order matters: P, whose removal is gated, must be the first to be cleaned.
    ASSERT_THAT(Names(), ElementsAre(L"P", L"Q"));

    m_driver.Click(Id::CleanButton);
    // Has to come before the gate opens. Otherwise Q could be removed before its program counts as
    // running.
    SetClosedPrograms(0);
    gate.Open();
    ASSERT_TRUE(m_driver.WaitUntil([&] {
      const auto warning = m_driver.Find(Id::GroupWarning);
      // Being shown is not enough: the warning has arrived only when its left edge is at 0.
      return warning && warning->Rect().left == 0;
    }));
    // P is already cleaned, but the question about the restart must wait while the warning stands.
    EXPECT_FALSE(m_driver.IsShown(RebootId::Later));
  }

  void WaitUntilIdle() {
    // The close button tells that the dialog is done, the second wait that the engine is. A failed
    // ASSERT leaves only this helper, and the test goes on.
    ASSERT_TRUE(WaitUntilEnabled(Id::CloseButton));
    ASSERT_TRUE(WaitUntilEngineIdle());
  }
};

TEST_F(CPluginDetailPanelTest, SortsByScoreAndByTheShareOfUsersWhoRemovedThem) {
  sample::AddPlugin({.id = L"a", .title = L"A", .cleanType = PluginCleanType::Optional, .attributes = Scored(80, 0)});
  auto described = Scored(-70, 40);
  // The literal company name "Null" is expected to show as an unknown maker further down.
  described[L"Company"] = L"Null";
  // Long enough to need a second line in the details.
  described[L"Description"] = std::wstring(50, L'述');
  sample::AddPlugin({.id = L"b", .title = L"B", .cleanType = PluginCleanType::Optional, .attributes = described});
  sample::AddPlugin(
      {.id = L"c", .title = L"C", .cleanType = PluginCleanType::Optional, .attributes = Scored(80, 90, L"0")});
  Scan();
  Open(L"701_3");
  m_driver.Screenshot(L"plugin-detail");

  EXPECT_EQ(m_driver.Text(Id::Title), L"可选清理：共 3 个插件");
  EXPECT_TRUE(m_driver.IsShown(Id::RiskNote));
  // The list opens sorted by the share of removals, highest first: C with 90, B with 40, A with 0.
  EXPECT_THAT(Names(), ElementsAre(L"C", L"B", L"A"));
  EXPECT_EQ(m_driver.Text(Id::RowRatio, Row(L"A").Get()), L"暂无");
  EXPECT_EQ(m_driver.Text(Id::RowRatio, Row(L"B").Get()), L"40%");
  EXPECT_EQ(m_driver.Text(Id::RowScoreText, Row(L"A").Get()), L"8.0");
  EXPECT_EQ(m_driver.Text(Id::RowScoreText, Row(L"C").Get()), L"暂无评分");

  m_driver.Click(Id::ScoreCell);
  // Highest score first, but C, which cannot be voted on, stands before the scored ones in spite
  // of its 80.
  EXPECT_THAT(Names(), ElementsAre(L"C", L"A", L"B"));
  m_driver.Click(Id::RatioCell);
  // The first click on this column sorts upwards: 40, then 90. A's 0 means no figure and stays
  // last, also after the second click turns the order round.
  EXPECT_THAT(Names(), ElementsAre(L"B", L"C", L"A"));
  m_driver.Click(Id::RatioCell);
  EXPECT_THAT(Names(), ElementsAre(L"C", L"B", L"A"));
  m_driver.Screenshot(L"plugin-detail-sorted");

  // The block of details folds out, but not for a click on the row's box. A long description takes a second line.
  const auto row = Row(L"B");
  m_driver.Click(Id::RowCheck, row.Get());
  EXPECT_FALSE(m_driver.IsShown(Id::DetailsCompany, row.Get()));
  m_driver.Click(row.Get());
  EXPECT_EQ(m_driver.Text(Id::DetailsCompany, row.Get()), L"未知厂商");
  const auto description = m_driver.Find(Id::DetailsDescription, row.Get());
  const SIZE line = CElement(description.Get()).TextExtent();
  // The text is wider than one line of 495 and fits in two, so the element must be exactly one
  // text height taller than 20.
  EXPECT_GT(line.cx, 495);
  EXPECT_LE(line.cx, 2 * 495);
  EXPECT_EQ(description->Rect().bottom - description->Rect().top, 20 + line.cy);
}

TEST_F(CPluginDetailPanelTest, ANameKeepsItsFormatAlsoWhenCut) {
  const std::wstring longName(30, L'名');
  sample::AddPlugin({.id = L"a", .title = L"A", .cleanType = PluginCleanType::Optional});
  sample::AddPlugin({.id = L"b", .title = longName, .cleanType = PluginCleanType::Optional});
  Scan();
  Open(L"701_3");

  using namespace vistrel;
  const DWORD line = kFormatSingleLine;  // the engine's own
  // The whole format is compared, so a flag that gets lost or added fails the test. Only the name
  // that is too long may gain the ellipsis.
  EXPECT_EQ(m_driver.Find(Id::RowName, Row(L"A").Get())->Format(), line | kFormatVCenter | kFormatClip);
  EXPECT_EQ(m_driver.Find(Id::RowName, Row(longName).Get())->Format(),
            line | kFormatEndEllipsis | kFormatVCenter | kFormatClip);
}

// Pins a mend: two unscored rows are equal.
TEST_F(CPluginDetailPanelTest, ScoresCompareAsTheTableSays) {
  // Votable, but a score this close to 0 counts as none. The next one has a score of 9 and cannot
  // be voted on, which comes to the same.
  const PluginSortFacts unscored{.votable = true, .score = 0.0005f, .cleanRatio = 50};
  const PluginSortFacts notVotable{.votable = false, .score = 9, .cleanRatio = 50};
  const PluginSortFacts low{.votable = true, .score = 3, .cleanRatio = 10, .groupIndex = 2};
  // Has the same score as the entry below but another group index, so that only the group can
  // decide between the two.
  const PluginSortFacts high{.votable = true, .score = 8, .cleanRatio = 0, .groupIndex = 2};
  const PluginSortFacts highOtherGroup{.votable = true, .score = 8, .cleanRatio = 20, .groupIndex = 3};
  struct Case {
    PluginSortKey key;
    bool ascending;
    PluginSortFacts a, b;
    int expected;
  };
  // A result of -1 puts a before b, +1 puts it after b, and 0 calls them equal. Rows without a
  // score come first in both directions, for example before the 3 of "low", whereas a share of 0
  // goes last in both.
  const Case cases[] = {
      {PluginSortKey::Score, true, unscored, notVotable, 0},  // both without a score, either way
      {PluginSortKey::Score, true, notVotable, unscored, 0},
      {PluginSortKey::Score, true, notVotable, low, -1},
      {PluginSortKey::Score, false, low, unscored, +1},
      {PluginSortKey::Score, true, low, high, -1},
      {PluginSortKey::Score, false, low, high, +1},
      {PluginSortKey::Score, true, highOtherGroup, high, -1},  // the more pressing group last
      {PluginSortKey::Score, true, low, low, +1},              // a tie keeps the order
      {PluginSortKey::CleanRatio, true, high, low, +1},        // none removed it: last either way
      {PluginSortKey::CleanRatio, false, low, high, -1},
      {PluginSortKey::CleanRatio, false, low, highOtherGroup, +1},
  };
  // The output names the key, the direction and both scores, since the cases have no names of
  // their own.
  for (const Case& c : cases) {
    EXPECT_EQ(ComparePluginFacts(c.key, c.ascending, c.a, c.b), c.expected)
        << static_cast<int>(c.key) << " " << c.ascending << " " << c.a.score << " " << c.b.score;
  }
}

TEST_F(CPluginDetailPanelTest, ChecksFollowTheRowsAndCleaningTheCheckedOnesEmptiesTheList) {
  sample::AddPlugin({.id = L"p", .title = L"P", .attributes = Scored(-90, 50)});
  sample::AddPlugin({.id = L"q", .title = L"Q", .attributes = Scored(70, 20)});
  Scan();
  Open(L"701_2");
  EXPECT_FALSE(m_driver.IsShown(Id::RiskNote));

  // Both start checked, so these clicks clear them. With no row checked, the group loses its check
  // too and the clean button is disabled.
  m_driver.Click(Id::RowCheck, Row(L"P").Get());
  m_driver.Click(Id::RowCheck, Row(L"Q").Get());
  EXPECT_FALSE(Find(L"701_2")->GetCheck());
  EXPECT_FALSE(m_driver.IsEnabled(Id::CleanButton));
  // Clearing a box is also stored in the ini file, not only in the item.
  EXPECT_EQ(CleanIniValue(L"plug_p", L"ignore"), L"1");
  m_driver.Click(Id::RowCheck, Row(L"P").Get());
  m_driver.Click(Id::RowCheck, Row(L"Q").Get());
  EXPECT_TRUE(Find(L"701_2")->GetCheck() && Find(L"plug_q")->GetCheck());

  m_driver.Click(Id::CleanButton);
  WaitUntilIdle();
  m_driver.Screenshot(L"plugin-detail-done");
  EXPECT_FALSE(sample::IsPluginInstalled(L"p") || sample::IsPluginInstalled(L"q"));
  EXPECT_TRUE(m_driver.IsShown(Id::EmptyNotice));
  EXPECT_TRUE(m_driver.IsShown(Id::DoneText));
  EXPECT_FALSE(m_driver.IsShown(Id::CleanButton));
  // The four clicks on boxes give one call each on the group. Each removal then gives 101 on the
  // plug-in and 102 on the group, P's pair before Q's.
  EXPECT_THAT(m_owner.calls, ElementsAre(L"701_2 100", L"701_2 100", L"701_2 100", L"701_2 100", L"plug_p 101",
                                         L"701_2 102", L"plug_q 101", L"701_2 102"));
}

// Pins a mend: a failure resets the row and is not reported as cleaned.
TEST_F(CPluginDetailPanelTest, ALinkCleansItsPluginAloneAndAFailureIsNoSuccess) {
  sample::AddPlugin({.id = L"p", .title = L"P", .cleanType = PluginCleanType::Optional});
  sample::AddPlugin({.id = L"q", .title = L"Q", .cleanType = PluginCleanType::Optional, .stubborn = true});
  Scan();
  // Q is checked beforehand to show that a link ignores the checks: P goes alone, and Q keeps both
  // its row and its check.
  Find(L"plug_q")->SetCheck(TRUE, TRUE);
  Open(L"701_3");

  m_driver.Click(Id::RowCleanLink, Row(L"P").Get());
  WaitUntilIdle();
  EXPECT_FALSE(sample::IsPluginInstalled(L"p"));
  EXPECT_THAT(Names(), ElementsAre(L"Q"));
  EXPECT_TRUE(Find(L"plug_q")->GetCheck());
  // A clean from a link ends with 104, which names the plug-in together with its group, and not
  // with the group's 102.
  EXPECT_THAT(m_owner.calls, ElementsAre(L"plug_p 101", L"plug_p 104 701_3"));

  // The component does not confirm the removal: the row stays as it was, and the owner hears of no clean.
  m_owner.calls.clear();
  m_driver.Click(Id::RowCleanLink, Row(L"Q").Get());
  WaitUntilIdle();
  EXPECT_TRUE(sample::IsPluginInstalled(L"q"));
  EXPECT_TRUE(m_driver.IsShown(Id::RowCleanLink, Row(L"Q").Get()));
  EXPECT_EQ(m_driver.Text(Id::RowStatusText, Row(L"Q").Get()), L"");
  // The begin was reported, but no 104 follows, because Q is still installed.
  EXPECT_THAT(m_owner.calls, ElementsAre(L"plug_q 101"));
  EXPECT_TRUE(m_driver.IsEnabled(Id::CleanButton));
}

// Pins a mend: while a warning stands, the clean button cannot start a clean that would replace it.
TEST_F(CPluginDetailPanelTest, OnePluginHeldByAProgramIsClosedOnlyWhenTheUserAgrees) {
  // No closed programs are saved here, so P is held from the start and the warning comes up on the
  // click itself.
  sample::AddPlugin({.id = L"p", .title = L"P", .cleanType = PluginCleanType::Optional, .heldBy = 0x08});
  sample::AddPlugin({.id = L"q", .title = L"Q", .cleanType = PluginCleanType::Optional});
  Scan();
  Open(L"701_3");
  const auto row = Row(L"P");

  m_driver.Click(Id::RowCleanLink, row.Get());
  ASSERT_TRUE(m_driver.WaitUntil([&] {
    const auto warning = m_driver.Find(Id::PluginWarning);
    // The warning belongs to this row, so the wait lasts until its left edge meets the row's.
    return warning && warning->Rect().left == row->Rect().left;
  }));
  EXPECT_EQ(m_driver.Text(Id::PluginWarningText), L"IE浏览器 正在运行，需要先关闭");
  EXPECT_FALSE(m_driver.IsEnabled(Id::CloseButton));
  EXPECT_FALSE(m_driver.IsEnabled(Id::CleanButton));
  m_driver.Screenshot(L"plugin-detail-plugin-warning");
  m_driver.Click(Id::PluginWarningCancel);
  ASSERT_TRUE(m_driver.WaitUntilHidden(Id::PluginWarning));
  WaitUntilIdle();
  // Giving up clears the check that the link's clean had set on P, and the row offers its link
  // again.
  EXPECT_FALSE(Find(L"plug_p")->GetCheck());
  EXPECT_TRUE(sample::IsPluginInstalled(L"p"));
  EXPECT_TRUE(m_driver.IsShown(Id::RowCleanLink, row.Get()));

  m_driver.Click(Id::RowCleanLink, row.Get());
  m_driver.Click(Id::PluginWarningCloseAndClean);
  WaitUntilIdle();
  EXPECT_FALSE(sample::IsPluginInstalled(L"p"));
  EXPECT_TRUE(sample::IsPluginInstalled(L"q"));
  EXPECT_FALSE(Find(L"plug_q")->GetCheck());
  // The attempt that was cancelled left no trace here: one begin and one end, both from the second
  // click.
  EXPECT_THAT(m_owner.calls, ElementsAre(L"plug_p 101", L"plug_p 104 701_3"));
}

// Pins a mend: a held plug-in of a link's clean brings up its warning panel.
TEST_F(CPluginDetailPanelTest, APluginThatTurnsOutHeldAloneBringsItsWarning) {
  sample::AddPlugin({.id = L"p", .title = L"P", .cleanType = PluginCleanType::Optional, .heldBy = 0x08});
  // Lets the click pass the check for running programs, so that P turns out to be held only once
  // the removal is due.
  SetClosedPrograms(0x08);
  Scan();
  // The program starts again between the click and the removal, while the engine waits for the begin report.
  CHookedOwner owner([](IItem*, PopUICommand command) {
    if (command == PopUICommand::ChildCleanBegan) SetClosedPrograms(0);
  });
  // Started by hand because the dialog needs the hooked owner instead of the recording one.
  m_driver.Start([&] { ShowItemDetailDialog(Owner(), GetDetailDialogGuard(), Find(L"701_3"), &owner, false); });
  ASSERT_TRUE(m_driver.WaitUntil([this] { return m_driver.FrontWindow() && m_driver.FrontWindow() != Owner(); }));

  m_driver.Click(Id::RowCleanLink, Row(L"P").Get());
  ASSERT_TRUE(m_driver.WaitUntilShown(Id::PluginWarning));
  // The engine has finished although the warning still stands, so the close button below is
  // disabled by the warning and not by a running clean.
  ASSERT_TRUE(WaitUntilEngineIdle());
  EXPECT_FALSE(m_driver.IsEnabled(Id::CloseButton));
  m_driver.Click(Id::PluginWarningCancel);
  WaitUntilIdle();
  EXPECT_FALSE(Find(L"plug_p")->GetCheck());
  EXPECT_TRUE(m_driver.IsShown(Id::RowCleanLink, Row(L"P").Get()));
  EXPECT_TRUE(sample::IsPluginInstalled(L"p"));
}

// Continues from the standing group warning: P is gone, and Q waits for its program to be closed.
TEST_F(CPluginDetailPanelTest, AHeldPluginWaitsForTheGroupAndTheRestartIsOfferedOnce) {
  CleanWhileQStartsItsProgram();
  // Pins a mend: the title counts only the plug-ins left, also while a held one waits.
  EXPECT_EQ(m_driver.Text(Id::Title), L"建议清理：共 1 个插件");
  EXPECT_EQ(m_driver.Text(Id::GroupWarningText), L"资源管理器 正在运行，需要先关闭才能清理");
  EXPECT_EQ(m_driver.Text(Id::RowStatusText, Row(L"Q").Get()), L"等待关闭程序");
  // Q's removal began but did not succeed, so no second 102 follows its 101.
  EXPECT_THAT(m_owner.calls, ElementsAre(L"plug_p 101", L"701_2 102", L"plug_q 101"));
  m_driver.Screenshot(L"plugin-detail-group-warning");

  m_driver.Click(Id::GroupWarningCloseAndClean);
  // The restart that P needs is offered only now, after Q has been dealt with as well.
  ASSERT_TRUE(m_driver.WaitUntilShown(RebootId::Later));
  m_driver.Click(RebootId::Later);
  WaitUntilIdle();
  EXPECT_FALSE(sample::IsPluginInstalled(L"q"));
  // The answer "later" settles the question, so the flag must not remain for another dialog to
  // find.
  EXPECT_FALSE(GetCleanResultData().NeedsReboot());
  EXPECT_TRUE(m_driver.IsShown(Id::DoneText));
}

// Pins a mend: the restart question comes after the prompt, also when the warning is given up.
TEST_F(CPluginDetailPanelTest, GivingUpAfterAPluginWasCleanedStillOffersTheRestart) {
  CleanWhileQStartsItsProgram();
  // Q is given up, but P has already been removed and still needs its restart.
  m_driver.Click(Id::GroupWarningCancel);
  ASSERT_TRUE(m_driver.WaitUntilShown(RebootId::Later));
  m_driver.Click(RebootId::Later);
  WaitUntilIdle();
  EXPECT_FALSE(GetCleanResultData().NeedsReboot());
  const auto row = Row(L"Q");
  // Q's row must lose its waiting text and picture and get its link back, or it would look busy
  // for good.
  EXPECT_FALSE(m_driver.IsShown(Id::RowStatusText, row.Get()));
  EXPECT_FALSE(m_driver.IsShown(Id::RowStatusPicture, row.Get()));
  EXPECT_TRUE(m_driver.IsShown(Id::RowCleanLink, row.Get()));
  EXPECT_TRUE(sample::IsPluginInstalled(L"q"));
}

// Pins mends: held rows stop their spinner, and a second long message does not narrow the panel.
TEST_F(CPluginDetailPanelTest, GivingUpTheGroupWarningUnlocksEveryRowAndALongMessageWidensOnlyOnce) {
  // Three different programs hold the three plug-ins, so the warning has to name all of them and
  // its message gets long.
  sample::AddPlugin({.id = L"p", .title = L"P", .attributes = Scored(-90, 50), .heldBy = 0x02});
  sample::AddPlugin({.id = L"q", .title = L"Q", .attributes = Scored(70, 10), .heldBy = 0x08});
  sample::AddPlugin({.id = L"r", .title = L"R", .attributes = Scored(80, 10), .heldBy = 0x10});
  Scan();
  Open(L"701_2");
  const auto messageWidth = [&] {
    return m_driver.Find(Id::GroupWarningText)->Rect().right - m_driver.Find(Id::GroupWarningText)->Rect().left;
  };

  // The second round brings the same long message. The width must again be 690, neither doubled
  // once more nor back at 345.
  for (int round = 0; round < 2; ++round) {
    m_driver.Click(Id::CleanButton);
    ASSERT_TRUE(m_driver.WaitUntilShown(Id::GroupWarning));
    EXPECT_EQ(m_driver.Text(Id::GroupWarningText), L"资源管理器、IE浏览器、Chrome浏览器 正在运行，需要先关闭才能清理");
    EXPECT_EQ(messageWidth(), 2 * 345);
    // While the warning stands the rows are locked. The end of the round checks that cancelling
    // unlocks them all.
    EXPECT_FALSE(m_driver.IsEnabled(Id::RowCheck, Row(L"Q").Get()));
    m_driver.Click(Id::GroupWarningCancel);
    ASSERT_TRUE(m_driver.WaitUntilHidden(Id::GroupWarning));
    WaitUntilIdle();
    EXPECT_EQ(m_driver.FindAll(Id::RowCleanLink).size(), 3u);
    EXPECT_TRUE(m_driver.IsEnabled(Id::RowCheck, Row(L"Q").Get()));
  }

  // Leaves only P checked, so the message names one program and the panel must return to its
  // single width of 345.
  m_driver.Click(Id::RowCheck, Row(L"Q").Get());
  m_driver.Click(Id::RowCheck, Row(L"R").Get());
  m_driver.Click(Id::CleanButton);
  ASSERT_TRUE(m_driver.WaitUntilShown(Id::GroupWarning));
  EXPECT_EQ(m_driver.Text(Id::GroupWarningText), L"资源管理器 正在运行，需要先关闭才能清理");
  EXPECT_EQ(messageWidth(), 345);
  m_driver.Click(Id::GroupWarningCancel);
  WaitUntilIdle();
  EXPECT_TRUE(sample::IsPluginInstalled(L"p") && sample::IsPluginInstalled(L"q"));
  // Only the two clicks on boxes were reported. The held plug-ins were found before any removal
  // began, so no round adds a call.
  EXPECT_THAT(m_owner.calls, ElementsAre(L"701_2 100", L"701_2 100"));
}

// Pins a mend: both the old and the new group are reported.
TEST_F(CPluginDetailPanelTest, TrustingAPluginMovesItToTheTrustedGroup) {
  sample::AddPlugin({.id = L"p", .title = L"P", .cleanType = PluginCleanType::Optional});
  Scan();
  // Checked first, to show that a plug-in loses its check when it becomes trusted.
  Find(L"plug_p")->SetCheck(TRUE, TRUE);
  Open(L"701_3");

  m_driver.Click(Id::RowTrustLink, Row(L"P").Get());
  EXPECT_THAT(Names(), IsEmpty());
  EXPECT_TRUE(m_driver.IsShown(Id::EmptyNotice));
  EXPECT_EQ(Find(L"701_5")->GetChildCount(), 1);
  EXPECT_FALSE(Find(L"plug_p")->GetCheck());
  // The group that lost the plug-in is reported first, then the trusted group that gained it.
  EXPECT_THAT(m_owner.calls, ElementsAre(L"701_3 108", L"701_5 109"));
}

// Pins a mend: a refused or empty clean leaves no row locked.
TEST_F(CPluginDetailPanelTest, ARefusedCleanLeavesTheDialogAsItWas) {
  const kit::CGate gate(L"plugin-detail-busy");
  // Not in the group that is opened below. It only keeps the engine busy, as its removal waits at
  // the gate.
  sample::AddPlugin({.id = L"slow", .title = L"S", .removalGate = L"plugin-detail-busy"});
  sample::AddPlugin({.id = L"p", .title = L"P", .cleanType = PluginCleanType::Optional});
  Scan();
  Open(L"701_3");
  OccupyEngine(L"plug_slow");

  // The engine is still occupied, so this clean is refused, and the row must be usable again at
  // once.
  m_driver.Click(Id::RowCleanLink, Row(L"P").Get());
  EXPECT_TRUE(m_driver.IsEnabled(Id::CloseButton));
  EXPECT_TRUE(m_driver.IsShown(Id::RowTrustLink, Row(L"P").Get()));
  EXPECT_TRUE(m_driver.IsEnabled(Id::RowCheck, Row(L"P").Get()));
  EXPECT_FALSE(Find(L"plug_p")->GetCheck());

  gate.Open();
  // Waits for the other clean to end, so that a removal of P that was queued instead of refused
  // would show up here.
  ASSERT_TRUE(WaitUntilEngineIdle());
  EXPECT_TRUE(sample::IsPluginInstalled(L"p"));
  EXPECT_THAT(m_owner.calls, IsEmpty());
}

TEST_F(CPluginDetailPanelTest, TheScoreOpensThePollAndNotTheRow) {
  sample::AddPlugin({.id = L"p", .title = L"P", .cleanType = PluginCleanType::Optional, .attributes = Scored(80, 5)});
  Scan();
  Open(L"701_3");
  // Kept to recognise the dialog again once the poll over it has closed.
  const HWND dialog = m_driver.FrontWindow();
  const auto row = Row(L"P");

  m_driver.Click(Id::RowPollArea, row.Get());
  ASSERT_TRUE(m_driver.WaitUntilShown(CPluginVoteDlg::Id::Close));
  m_driver.Click(CPluginVoteDlg::Id::Close);
  ASSERT_TRUE(m_driver.WaitUntil([&] { return m_driver.FrontWindow() == dialog; }));
  // The score lies inside the row, yet a click on it must not also fold out the row's details.
  EXPECT_FALSE(m_driver.IsShown(Id::DetailsCompany, row.Get()));
}

// A scan behind the dialog rebuilds the group, and the plug-ins that the rows show must outlive it.
// Pins a mend: the list holds the plug-ins that its rows show.
TEST_F(CPluginDetailPanelTest, ARowOutlivesAScanThatRebuildsItsGroup) {
  sample::AddPlugin({.id = L"p", .title = L"P", .cleanType = PluginCleanType::Optional, .attributes = Scored(80, 5)});
  Scan();
  Open(L"701_3");
  const auto row = Row(L"P");
  // Goes to the engine directly while the dialog is open, so its group is rebuilt under the rows.
  ASSERT_TRUE((*m_engine)->Scan(FALSE, GetDataEngineHolder().GetProxy().Get()));
  m_driver.Settle();

  // The poll needs the plug-in behind the old row, so this click fails if the rebuilt group was
  // its last holder.
  m_driver.Click(Id::RowPollArea, row.Get());
  ASSERT_TRUE(m_driver.WaitUntilShown(CPluginVoteDlg::Id::Close));
  m_driver.Click(CPluginVoteDlg::Id::Close);
}

// Pins a mend: groups are never rows.
TEST_F(CPluginDetailPanelTest, AWholeGroupIsNeverARow) {
  sample::AddPlugin({.id = L"p", .title = L"P", .cleanType = PluginCleanType::Optional});
  Scan();
  // Even a checked group must not count: the category's children are groups, so the list stays
  // empty and there is nothing to clean.
  Find(L"701_3")->SetCheck(TRUE, TRUE);
  Open(L"701");
  EXPECT_THAT(Names(), IsEmpty());
  EXPECT_TRUE(m_driver.IsShown(Id::EmptyNotice));
  EXPECT_FALSE(m_driver.IsEnabled(Id::CleanButton));
}

// Pins a mend: without the data engine no row goes and the owner hears nothing.
TEST_F(CPluginDetailPanelTest, WithoutTheDataEngineNothingIsTrusted) {
  // The group is scripted and the panel is built directly, as no scan takes place in this test.
  const auto group = win::MakeCom<CScriptedItem>(L"group");
  group->Add(L"p");
  CCleanPluginDetailPanel dialog;
  dialog.SetItem(group.Get());
  dialog.SetPopUICallBack(&m_owner);
  m_driver.Start([&] { dialog.DoModal(Owner()); });
  ASSERT_TRUE(m_driver.WaitUntilShown(Id::RowTrustLink));

  m_driver.Click(Id::RowTrustLink);
  EXPECT_THAT(Names(), ElementsAre(L"p"));
  EXPECT_THAT(m_owner.calls, IsEmpty());
  // The dialog and its group are locals that the modal loop still uses, so the window has to go
  // before the test returns.
  CloseWindow();
}

// Pins a mend: a posted value opens a detail only for a plug-in of the list.
TEST_F(CPluginDetailPanelTest, OneFileDetailOpensAndOnlyForAPluginOfTheList) {
  sample::AddPlugin({.id = L"p", .title = L"P", .cleanType = PluginCleanType::Optional});
  Scan();
  Open(L"701_3");
  const HWND dialog = m_driver.FrontWindow();

  // A plug-in that the dialog does not list, or no plug-in at all, as any process could post.
  PostMessageW(dialog, WM_SHOW_PLUGIN_FILE_DETAIL, reinterpret_cast<WPARAM>(Find(L"701_3")), 0);
  // Not an address of any item, so the dialog has to compare the value with its list before it
  // uses it as a pointer.
  PostMessageW(dialog, WM_SHOW_PLUGIN_FILE_DETAIL, 0x1234, 0);
  m_driver.Settle();
  EXPECT_EQ(m_driver.FrontWindow(), dialog);

  m_driver.Click(Id::RowFileDetail, Row(L"P").Get());
  ASSERT_TRUE(m_driver.WaitUntilShown(CPluginDetailDlg::Id::Close));
  const HWND files = m_driver.FrontWindow();
  m_driver.Screenshot(L"plugin-detail-files");
  // This plug-in is in the list, but its files are already open, so no second window may come up
  // over the first.
  PostMessageW(dialog, WM_SHOW_PLUGIN_FILE_DETAIL, reinterpret_cast<WPARAM>(Find(L"plug_p")), 0);
  m_driver.Settle();
  EXPECT_EQ(m_driver.FrontWindow(), files);
  m_driver.Click(CPluginDetailDlg::Id::Close);
  ASSERT_TRUE(m_driver.WaitUntil([&] { return m_driver.FrontWindow() == dialog; }));
}

}  // namespace
}  // namespace tidex::test
