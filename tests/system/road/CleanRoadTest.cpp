// The main clean page through the built library, with the mouse alone.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "details/kept/IgnoreSoftIds.h"
#include "details/scan/ScanDetailIds.h"
#include "details/software/SoftDetailIds.h"
#include "kit/Gate.h"
#include "kit/Journal.h"
#include "module/PageElementId.h"
#include "sample/Junk.h"
#include "sample/Plugins.h"
#include "sample/Programs.h"
#include "sample/Traces.h"
#include "support/CleanPageUser.h"
#include "support/HostedPageTest.h"
#include "support/RoadSample.h"
#include "support/SampleState.h"
#include "win/Files.h"
#include "win/Geometry.h"
#include "win/Profile.h"

namespace tidex::test {
namespace {

using namespace testing;
using enum PageId;

// A hook procedure gets no context of the test's own, so the count is global. The test reads it to
// be sure that a window was really refused.
int g_refusedWindows = 0;

// A result other than zero for HCBT_CREATEWND makes the window's creation fail. The count is
// raised before it is returned, so it is at least 1. Other events get 0 and go on.
LRESULT CALLBACK RefuseNewWindows(int code, WPARAM, LPARAM) {
  return code == HCBT_CREATEWND ? ++g_refusedWindows : 0;
}

class CCleanRoadTest : public CHostedPageTest {
 protected:
  // Leaves the page closed, unlike the detail dialogs' fixture, since many tests here change the
  // sample or replace it before the page may scan it.
  void SetUp() override {
    ASSERT_NE(Host().Handle(), nullptr);
    LayOutRoadSample();
  }

  // Settles after the click, so that the totals can be read at once, or a question that the tick
  // raises can be met.
  void ClickTileBox(const std::wstring& name) {
    m_driver.Click(m_user.TileBox(name).Get());
    m_driver.Settle();
  }

  // Returns when the clean has been let go, not when it has ended: the caller answers the restart
  // prompt, if one comes, and waits for the result. A failure in here does not stop the caller,
  // which is why the tests wrap the call in ASSERT_NO_FATAL_FAILURE.
  void CleanIgnoringRisks() {
    ASSERT_TRUE(m_driver.Click(CleanButton));
    ASSERT_TRUE(m_driver.WaitUntilShown(RiskId::LeaveOut));
    ASSERT_TRUE(m_driver.Click(RiskId::CleanAll));
  }

  // Lets every timer and animation that was left behind come due.
  void Linger() {
    // The condition cannot come true, so this handles the page's messages for the full 900 ms and
    // expects to run out of time.
    EXPECT_FALSE(m_driver.WaitUntil([] { return false; }, std::chrono::milliseconds(900)));
  }

  static bool IsInstalled(const std::wstring& program) { return win::FolderExists(sample::ProgramFolder(program)); }

  CCleanPageUser m_user{m_driver};
};

TEST_F(CCleanRoadTest, CleansWhatWasChosenAndNothingElse) {
  OpenPage();
  EXPECT_EQ(m_driver.Text(Title), L"已选择6类清理项目");
  m_driver.Click(TraceButton);
  m_driver.Click(CookieButton);
  EXPECT_EQ(m_driver.Text(Title), L"已选择4类清理项目");
  EXPECT_EQ(m_driver.Find(TraceMark)->Check(), vistrel::kUnchecked);
  // The choice is saved at the click and does not wait for a scan. "2" is the component that was
  // switched off.
  EXPECT_EQ(ReadCleanIni(L"componentstate", L"2"), L"0");

  ASSERT_TRUE(m_user.Scan());
  EXPECT_THAT(ReadClicks(),
              ElementsAre(L"clean_trash=1|clean_trace=0|clean_registry=1|clean_plugin=1|clean_soft=1|clean_cookies=0",
                          L"scan", L"scan_complete"));
  EXPECT_THAT(kit::Journal::Read(L"usage"), ElementsAre(L"1013"));
  // The file keeps the 2042 bytes that the title rounds to 2.0KB.
  EXPECT_EQ(win::ReadProfileText(TrashCleanLogPath(), L"laststatus", L"lastscantotalsize"), L"2042");
  EXPECT_EQ(m_driver.Text(Title), L"共发现2.0KB垃圾，已选中2.0KB");
  EXPECT_EQ(m_driver.Text(Description), L"即将清理：2.0KB垃圾，2条注册表，1个插件，1款软件");

  // Takes the two registry entries out of the summary. The found and selected sizes are not
  // touched by it.
  ClickTileBox(L"Libraries");
  EXPECT_EQ(m_driver.Text(Description), L"即将清理：2.0KB垃圾，1个插件，1款软件");

  // Calling the clean off changes nothing.
  m_driver.Click(CleanButton);
  ASSERT_TRUE(m_driver.WaitUntilShown(RiskId::LeaveOut));
  EXPECT_THAT(m_user.Texts(RiskId::Name), ElementsAre(L"Rogue", L"bin"));
  m_driver.Click(RiskId::Close);
  ASSERT_TRUE(m_driver.WaitUntilHidden(RiskId::LeaveOut));
  // The click on the clean button is recorded only once the user goes on, so a clean that was
  // called off leaves no "clean" among the clicks.
  EXPECT_THAT(ReadClicks(), Not(Contains(L"clean")));

  m_driver.Click(CleanButton);
  ASSERT_TRUE(m_driver.WaitUntilShown(RiskId::LeaveOut));
  // The names were listed as "Rogue" and then "bin", so the last of these links belongs to "bin".
  // Leaving out its 500 bytes takes the selected size from 2000 to 1500, shown as 1.5KB.
  m_driver.Click(m_driver.FindAll(RiskId::LeaveOut).back().Get());
  EXPECT_EQ(m_driver.Text(Title), L"共发现2.0KB垃圾，已选中1.5KB");
  m_driver.Click(RiskId::CleanAll);

  ASSERT_TRUE(m_driver.WaitUntilShown(RebootId::Later));
  m_driver.Click(RebootId::Later);
  ASSERT_TRUE(m_user.WaitForCleanResult());
  EXPECT_THAT(kit::Journal::Read(L"restart"), IsEmpty());
  // Of the 1500 selected bytes, 300 belong to the running "Chat" and wait, so 1200 are freed at
  // first, shown as 1.2KB.
  EXPECT_EQ(m_driver.Text(FreedSize), L"释放空间 1.2KB");
  EXPECT_EQ(ReadCleanIni(L"cleanrst", L"lastcleansize"), L"1200");
  EXPECT_EQ(CountJunkFiles(L"temp") + CountJunkFiles(L"chat_log"), 0);
  EXPECT_FALSE(IsInstalled(L"rogue"));
  EXPECT_FALSE(sample::IsPluginInstalled(L"bar"));
  // The report keeps found and chosen apart: 2042 bytes scanned and 1500 to delete, two programs
  // found and one picked. "bin" is noted as left out.
  EXPECT_THAT(kit::Journal::Read(L"ue"),
              IsSupersetOf({HasSubstr(L"<ScanAllSize=2042><DelAllSize=1500>"),
                            HasSubstr(L"<ID=601,ScanAllUninstallCount=2,UninstallSelectedCount=1>"),
                            HasSubstr(L"<ID=bin,Unchecked=1>"),
                            HasSubstr(L"<ID=temp,ScanIDSize=1000,ScanIDFileCount=2,del=1>")}));

  // The rest, once its program is closed.
  EXPECT_THAT(m_user.Texts(RemainingName), ElementsAre(L"Chat"));
  EXPECT_EQ(m_driver.Text(RemainingAmount), L"0.3KB");
  m_driver.Click(CleanRemaining);
  EXPECT_EQ(m_driver.Text(PromptPrograms), L"Chat");
  // The prompt alone must not clean: the file goes only after the user agrees to close the
  // program.
  EXPECT_EQ(CountJunkFiles(L"chat_cache"), 1);
  m_driver.Click(CloseRunning);
  ASSERT_TRUE(m_driver.WaitUntilShown(Completed));
  EXPECT_EQ(CountJunkFiles(L"chat_cache"), 0);
  // The 300 bytes of the second step are added to the 1200 of the first.
  EXPECT_EQ(ReadCleanIni(L"cleanrst", L"accumcleansize"), L"1500");
  EXPECT_FALSE(m_driver.IsShown(RebootId::Later));

  // What was unticked, left out or never scanned is still there.
  EXPECT_EQ(CountJunkFiles(L"bin") + CountJunkFiles(L"extra1") + CountJunkFiles(L"extra2"), 3);
  EXPECT_EQ(sample::CountTraceEntries(L"recent"), 3);
  EXPECT_EQ(sample::CountTraceEntries(L"dlls"), 2);
  EXPECT_EQ(sample::CountTraceEntries(L"tracking"), 4);
  EXPECT_TRUE(IsInstalled(L"game"));
  EXPECT_TRUE(sample::IsPluginInstalled(L"helper"));

  // The next scan remembers the choices, and so has nothing to clean.
  m_driver.Click(ScanAgain);
  // "Chat" and the other choices of the first round have been cleaned, and what is left was
  // unticked or left out. As that is remembered, nothing is selected and the clean button stays
  // disabled.
  ASSERT_TRUE(m_user.Scan());
  EXPECT_EQ(m_driver.Text(Description), L"还没有选中要清理的内容");
  EXPECT_FALSE(m_driver.IsEnabled(CleanButton));
}

// Pins mends: each replay clears its slide flag, and the result's buttons are advised once.
TEST_F(CCleanRoadTest, LaterRoundsBehaveAsTheFirst) {
  OpenPage();
  std::vector<std::wstring> firstTiles;
  std::vector<std::wstring> firstClicks;
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    // The round before has cleaned the sample, so it is laid out anew. Each round then starts from
    // the same findings and can be held to the same numbers.
    LayOutRoadSample();
    ASSERT_TRUE(m_user.Scan());
    if (round == 1) firstTiles = m_user.Texts(TileName);
    EXPECT_EQ(m_user.Texts(TileName), firstTiles);

    ASSERT_NO_FATAL_FAILURE(CleanIgnoringRisks());
    ASSERT_TRUE(m_driver.Click(RebootId::Now));
    ASSERT_TRUE(m_user.WaitForCleanResult());
    EXPECT_THAT(kit::Journal::Read(L"restart"), SizeIs(1));
    EXPECT_EQ(m_driver.Text(FoundCount), L"共发现 11 项");
    EXPECT_EQ(m_driver.Text(CleanedCount), L"已清理 8 项");
    // 500 bytes more than in the test above, which left "bin" out: 1200 + 500 = 1700. The 300 of
    // the running "Chat" are again missing.
    EXPECT_EQ(ReadCleanIni(L"cleanrst", L"lastcleansize"), L"1700");

    m_driver.Click(ScanAgain);
    ASSERT_TRUE(m_driver.WaitUntilShown(StartPanel));
    if (round == 1) firstClicks = ReadClicks();
    // A button that was advised again in each round would record its click more than once from the
    // second round on, and the lists would differ.
    EXPECT_EQ(ReadClicks(), firstClicks);
  }
  EXPECT_THAT(firstClicks, Contains(L"clean_complete_scan_again").Times(1));
}

TEST_F(CCleanRoadTest, ACancelledScanEndsOnAUsableScreen) {
  ResetToEmptyRoadSample();
  const kit::CGate gate(L"cancelled-scan");
  sample::AddJunk({.id = L"temp", .scanGate = L"cancelled-scan"});
  OpenPage();
  m_driver.Click(ScanButton);
  // Asks the gate without waiting, from within the driver's loop. The page lives on this thread,
  // so a wait that blocked here would also stop the page that starts the scan.
  ASSERT_TRUE(m_driver.WaitUntil([&] { return gate.WaitUntilReached(0); }));
  m_driver.Click(CancelButton);
  // Opened after the cancel click, so that the scan is certain to be still running when it is
  // cancelled.
  gate.Open();
  ASSERT_TRUE(m_user.WaitForScanResult());
  EXPECT_EQ(m_driver.Text(Title), L"扫描已取消");
  // A cancelled scan does not count as a use.
  EXPECT_THAT(kit::Journal::Read(L"usage"), IsEmpty());

  m_driver.Click(RescanLink);
  ASSERT_TRUE(m_user.Scan());
  EXPECT_EQ(m_driver.Text(Title), L"电脑很干净，无需清理");
  EXPECT_FALSE(m_driver.IsEnabled(CleanButton));
}

// Handles every message but the mouse's until `condition` holds, as a UI thread too busy to take input does.
bool HandleAllButMouseUntil(const std::function<bool()>& condition) {
  // The deadline is looked at before each message, so a steady flow of messages cannot keep the
  // loop going past it.
  const auto deadline = std::chrono::steady_clock::now() + CWindowDriver::kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    MSG message;
    // Two filtered peeks leave out the range from WM_MOUSEFIRST to WM_MOUSELAST. Mouse messages
    // therefore stay in the queue, in their order, for whoever handles messages next.
    if (PeekMessageW(&message, nullptr, 0, WM_MOUSEFIRST - 1, PM_REMOVE) ||
        PeekMessageW(&message, nullptr, WM_MOUSELAST + 1, UINT_MAX, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    } else {
      // Waits 10 ms at most, because the condition may come true through another thread, without
      // any message for this one.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
  }
  return true;
}

// Pins a mend: when a cancelled scan hands its result over, the clean button takes the cancel button's place, and a
// press on the cancel button that the UI thread takes from its queue only after that cleans nothing.
TEST_F(CCleanRoadTest, APressAimedAtCancelCleansNothingAndOneOnTheStandingCleanButtonCleans) {
  ResetToEmptyRoadSample();
  const kit::CGate gate(L"late-scan");
  sample::AddTrace({.id = L"recent", .entries = sample::NumberedEntries(L"%d.txt", 3)});
  sample::AddTrace({.id = L"tracking",
                    .entries = sample::NumberedEntries(L"%d.example", 4),
                    .category = sample::TraceCategory::Cookies});
  // The plug-in waits at the gate while the traces have nothing to wait for, so the cancelled scan
  // still has findings that the clean button could remove.
  sample::AddPlugin({.id = L"bar", .scanGate = L"late-scan"});
  OpenPage();
  m_driver.Click(ScanButton);
  ASSERT_TRUE(m_driver.WaitUntil([&] { return gate.WaitUntilReached(0); }));
  m_driver.Click(CancelButton);
  const Isite::Ptr cancel = m_driver.Find(CancelButton);
  ASSERT_NE(cancel, nullptr);
  const POINT centre = win::Center(cancel->Rect());
  // Posted and not sent: the press and the release stay in the queue, at the place where the
  // cancel button stands now, until Settle handles them after the buttons have changed places.
  PostMessageW(cancel->Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
  PostMessageW(cancel->Window(), WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
  gate.Open();
  ASSERT_TRUE(HandleAllButMouseUntil([&] { return !m_driver.IsShown(CancelButton) && m_user.HasScanResult(); }));
  const Isite::Ptr clean = m_driver.Find(CleanButton);
  // The clean button must cover the very point of the press. If it did not, the late press would
  // hit nothing and the test would prove nothing.
  ASSERT_EQ(clean->HitTest(centre), S_OK);

  m_driver.Settle();
  // Gives a clean that was started wrongly the time to remove something before the entries are
  // counted.
  Linger();
  EXPECT_TRUE(m_driver.IsShown(CleanButton));
  EXPECT_EQ(sample::CountTraceEntries(L"recent"), 3);
  EXPECT_EQ(sample::CountTraceEntries(L"tracking"), 4);

  // The counterpart: a press made while the clean button already stands must work, so the
  // protection may not swallow every press.
  ASSERT_TRUE(m_driver.Click(CleanButton));
  ASSERT_TRUE(m_user.WaitForCleanResult());
  EXPECT_EQ(sample::CountTraceEntries(L"recent"), 0);
  EXPECT_EQ(sample::CountTraceEntries(L"tracking"), 0);
}

TEST_F(CCleanRoadTest, ScanningNeedsAComponent) {
  // With a single component, one click on its button leaves nothing chosen, and a second click
  // brings it back.
  ResetToEmptySample(R"(<component id="1" unit="1"><category id="101"/></component>)");
  OpenPage();
  m_driver.Click(TrashButton);
  EXPECT_EQ(m_driver.Text(Title), L"请至少选择一类清理项目");
  EXPECT_FALSE(m_driver.IsEnabled(ScanButton));
  m_driver.Click(TrashButton);
  EXPECT_TRUE(m_driver.IsEnabled(ScanButton));
}

TEST_F(CCleanRoadTest, ProgramsAndOptionalPluginsAreCheckedOnlyAfterAsking) {
  OpenPage();
  ASSERT_TRUE(m_user.Scan());
  // Cancel comes first: it must leave the box unticked, so that the second click asks again. After
  // it the summary still counts "Rogue" alone, and after OK it counts two programs.
  for (const int answer : {IDCANCEL, IDOK}) {
    ClickTileBox(L"Game");
    EXPECT_EQ(m_driver.WaitForMessageBox(), L"确定要卸载“Game”吗？");
    m_driver.AnswerMessageBox(answer);
    m_driver.Settle();
    EXPECT_THAT(m_driver.Text(Description), EndsWith(answer == IDOK ? L"2款软件" : L"1款软件"));
  }

  ClickTileBox(L"Optional");
  ASSERT_TRUE(m_driver.WaitForText(PluginConfirmId::Message, L"这1个插件"));
  m_driver.Click(PluginConfirmId::Cancel);
  ASSERT_TRUE(m_driver.WaitUntilHidden(PluginConfirmId::Message));
  EXPECT_EQ(m_user.TileBox(L"Optional")->Check(), vistrel::kUnchecked);
  // The one plug-in in the summary is the unwanted one, which was ticked from the start.
  EXPECT_THAT(m_driver.Text(Description), HasSubstr(L"1个插件"));
}

TEST_F(CCleanRoadTest, HeldFindingsAreLeftAloneUnlessTheUserClosesTheirPrograms) {
  // The holders are given as a list with a bar after each name. The prompt later shows them joined
  // by the Chinese enumeration comma.
  sample::AddTrace({.id = L"recent", .entries = {L"a"}, .heldBy = L"Editor|Viewer|"});
  sample::AddPlugin({.id = L"bar", .heldBy = kPluginHeldByInternetExplorer});
  OpenPage();
  ASSERT_TRUE(m_user.Scan());
  m_driver.Click(CleanButton);
  ASSERT_TRUE(m_driver.WaitUntilShown(RiskId::LeaveOut));
  // Leaves the risky "Rogue" out, so no restart prompt comes, and the program must still be
  // installed at the end.
  m_driver.Click(RiskId::LeaveAllOut);
  ASSERT_TRUE(m_user.WaitForCleanResult());
  ASSERT_THAT(m_user.Texts(RemainingName), UnorderedElementsAre(L"Chat", L"Recent", L"Unwanted"));
  const auto toggle = [this](const wchar_t* name) {
    m_driver.Click(m_driver.FindByText(RemainingName, name)->Parent().Get());
  };

  // The boxes start ticked, so a click on each unticks them all, and with nothing chosen the
  // button must be disabled. After that, toggle picks one entry at a time.
  for (const Isite::Ptr& box : m_driver.FindAll(RemainingBox)) m_driver.Click(box.Get());
  EXPECT_FALSE(m_driver.IsEnabled(CleanRemaining));
  toggle(L"Recent");
  m_driver.Click(CleanRemaining);
  EXPECT_EQ(m_driver.Text(PromptPrograms), L"Editor、Viewer");
  // Skipping takes "Recent" off the list without cleaning it. Its entries are counted at the end
  // to show that.
  m_driver.Click(SkipRunning);
  EXPECT_THAT(m_user.Texts(RemainingName), UnorderedElementsAre(L"Chat", L"Unwanted"));

  toggle(L"Unwanted");
  m_driver.Click(CleanRemaining);
  EXPECT_EQ(m_driver.Text(PromptPrograms), L"IE浏览器");
  m_driver.Click(CloseRunning);
  // Closing the programs cleans "Unwanted" and takes it off the list, so "Chat" alone is left.
  ASSERT_TRUE(m_driver.WaitUntil([this] { return m_user.Texts(RemainingName).size() == 1; }));
  // Dismissing ends the road as completed although "Chat" was not cleaned, so its file must still
  // be there.
  m_driver.Click(DismissRemaining);
  EXPECT_TRUE(m_driver.IsShown(Completed));

  EXPECT_FALSE(sample::IsPluginInstalled(L"bar"));
  EXPECT_GT(sample::CountTraceEntries(L"recent"), 0);
  EXPECT_EQ(CountJunkFiles(L"chat_cache"), 1);
  EXPECT_TRUE(IsInstalled(L"rogue"));
}

// Pins a mend: only the risk dialog's go-on answer lets the clean run.
TEST_F(CCleanRoadTest, NothingIsCleanedWhenTheRiskDialogCannotBeCreated) {
  ResetToEmptyRoadSample();
  sample::AddJunk({.id = L"bin", .files = {{L"a", 1}}});
  OpenPage();
  ASSERT_TRUE(m_user.Scan());

  // Bound to this thread, which creates the page's windows. It is removed right after the click,
  // so that no later window is refused.
  const HHOOK hook = SetWindowsHookExW(WH_CBT, RefuseNewWindows, nullptr, GetCurrentThreadId());
  m_driver.Click(CleanButton);
  UnhookWindowsHookEx(hook);
  // Shows that the dialog was really attempted. Without this, a page that did not ask at all would
  // pass as well.
  EXPECT_GT(g_refusedWindows, 0);
  EXPECT_THAT(ReadClicks(), Not(Contains(L"clean")));
}

// Pins a mend: the queue waits only for animations that started.
TEST_F(CCleanRoadTest, AScanDoesNotWaitForAGroupThatWasNotAdded) {
  // The second category repeats the id of the first, so it gets no group of its own, and no
  // animation will ever report that it has ended.
  ResetToEmptySample(R"(<component id="1" unit="1"><category id="101"/><category id="101"/></component>)");
  OpenPage();
  EXPECT_TRUE(m_user.Scan());
}

// Pins a mend: a failed removal is not shown as cleaned.
TEST_F(CCleanRoadTest, AFailedRemovalIsNotShownAsCleaned) {
  ResetToEmptyRoadSample();
  sample::AddProgram(
      {.id = L"rogue",
       .properties = {{SoftProperty::Rogue, L"1"}, {SoftProperty::NeedsReboot, L"1"}, {SoftProperty::RiskFlags, L"1"}},
       .removalFailure = 5});
  sample::AddPlugin({.id = L"bar", .stubborn = true});
  sample::AddJunk({.id = L"temp", .files = {{L"a", 7}}, .held = true, .failing = true});
  OpenPage();
  ASSERT_TRUE(m_user.Scan());
  ASSERT_NO_FATAL_FAILURE(CleanIgnoringRisks());
  ASSERT_TRUE(m_user.WaitForCleanResult());
  // "Rogue" would need a restart after its removal, but the removal failed, so none may be
  // offered.
  EXPECT_FALSE(m_driver.IsShown(RebootId::Now));

  m_driver.Click(CleanRemaining);
  m_driver.Click(CloseRunning);
  // The button is enabled again when the second attempt is over. That attempt fails too, and
  // "Temp" must stay on the list instead of counting as cleaned.
  ASSERT_TRUE(m_driver.WaitUntil([this] { return m_driver.IsEnabled(CleanRemaining); }));
  EXPECT_THAT(m_user.Texts(RemainingName), ElementsAre(L"Temp"));
  EXPECT_EQ(m_driver.Text(CleanedCount), L"已清理 0 项");
}

// The drawer gives the empty findings tiles of their own, in the last group. Their reports must take no tile off the
// groups that are being cleaned.
TEST_F(CCleanRoadTest, EmptyFindingsShownInTheDrawerTakeNoTileOffTheList) {
  ResetToEmptySample(R"(<component id="1" unit="1" defcheck="1">
    <category id="101" name="System" icon="IDR_ICON_TRASH">
      <group id="g_e1" name="Empty1"><item id="e1" name="e1"/></group>
      <group id="g_e2" name="Empty2"><item id="e2" name="e2"/></group>
      <group id="g_a" name="Alpha"><item id="a" name="a"/></group>
      <group id="g_b" name="Beta"><item id="b" name="b"/></group>
    </category>
    <category id="102" name="Deleted" icon="IDR_ICON_APP_TRASH">
      <group id="g_c" name="Gamma"><item id="c" name="c"/></group>
      <group id="g_d" name="Delta"><item id="d" name="d"/></group>
    </category>
    <category id="103" name="Web" icon="IDR_ICON_WEB_TRASH"><group id="g_w" name="Pages"><item id="w" name="w"/></group>
    </category></component>)");
  // The clean stops at "c", the first item of the second category. By then the whole first
  // category has been reported, its two empty items included.
  const kit::CGate gate(L"second-category");
  for (const wchar_t* id : {L"e1", L"e2"}) sample::AddJunk({.id = id});
  for (const wchar_t* id : {L"a", L"b", L"d"}) sample::AddJunk({.id = id, .files = {{L"f", 100}}});
  sample::AddJunk({.id = L"c", .files = {{L"f", 100}}, .cleanGate = L"second-category"});
  OpenPage();
  ASSERT_TRUE(m_user.Scan());
  m_driver.Click(MoreButton);
  ASSERT_TRUE(m_driver.WaitUntilShown(PutAway));
  ASSERT_THAT(m_user.Texts(TileName), IsSupersetOf({L"Empty1", L"Empty2"}));

  m_driver.Click(CleanButton);
  ASSERT_TRUE(m_driver.WaitUntil([&] { return gate.WaitUntilReached(0); }));
  // Once the first group has left, both tiles of the second must still stand. Had the reports of
  // "Empty1" and "Empty2" been counted against the shown groups, "Gamma" or "Delta" would be
  // missing.
  ASSERT_TRUE(m_driver.WaitUntil([this] { return !m_driver.FindByText(GroupTitle, L"System"); }));
  EXPECT_THAT(m_user.Texts(TileName), IsSupersetOf({L"Gamma", L"Delta"}));
  EXPECT_THAT(m_user.Texts(GroupTitle), Contains(L"Deleted"));
  gate.Open();
  ASSERT_TRUE(m_user.WaitForCleanResult());
  EXPECT_EQ(CountJunkFiles(L"c") + CountJunkFiles(L"d"), 0);
}

// Pins a mend: the default selection comes back on the scan result alone, never under a clean.
TEST_F(CCleanRoadTest, TheDefaultSelectionStaysAwayWhileACleanRuns) {
  ResetToEmptySample(R"(<component id="1" unit="1" defcheck="1">
    <category id="101" name="System" icon="IDR_ICON_TRASH">
      <group id="g_a" name="Alpha"><item id="a" name="a"/></group>
      <group id="g_b" name="Beta"><item id="b" name="b"/></group>
    </category>
    <category id="103" name="Web" icon="IDR_ICON_WEB_TRASH"/></component>)");
  const kit::CGate gate(L"held-clean");
  sample::AddJunk({.id = L"a", .files = {{L"f", 100}}, .cleanGate = L"held-clean"});
  sample::AddJunk({.id = L"b", .files = {{L"f", 100}}});
  OpenPage();
  ASSERT_TRUE(m_user.Scan());
  // "Beta" is ticked by default, so unticking it makes a return of the default selection visible:
  // the file of "b" would be cleaned.
  ClickTileBox(L"Beta");

  ASSERT_TRUE(m_driver.Click(CleanButton));
  ASSERT_TRUE(m_driver.WaitUntil([&] { return gate.WaitUntilReached(0); }));
  // Sent while the clean waits at "a", before it has come to "b". A selection that came back now
  // would still be in time to take "b" with it.
  ASSERT_TRUE(m_driver.Click(PageElementId::PopupButton));
  m_driver.Click(PageElementId::PopupCloseAndRefresh);
  gate.Open();
  ASSERT_TRUE(m_user.WaitForCleanResult());
  EXPECT_EQ(CountJunkFiles(L"a"), 0);
  EXPECT_EQ(CountJunkFiles(L"b"), 1);
}

// Pins a mend: closing the page cancels the calls that would use the freed engine.
TEST_F(CCleanRoadTest, ThePageClosesAtAnyPointOfTheRoad) {
  // CleanIgnoringRisks returns nothing, so the comma gives the lambda its true. It tells that the
  // clean was asked for, not that it has ended.
  const auto clean = [this] { return m_user.WaitForScanResult() && (CleanIgnoringRisks(), true); };
  // Each entry names a moment of the road and a step that brings the page there after the click on
  // the scan button. The page is then closed at once, with whatever timers, animations and workers
  // are under way.
  const std::pair<const char*, std::function<bool()>> points[] = {
      {"the start panel slides", [] { return true; }},
      {"a group grows in", [this] { return m_driver.WaitUntilShown(GroupTitle); }},
      {"tiles arrive", [this] { return m_driver.WaitUntilShown(TileName); }},
      {"the scan hands over", [this] { return m_driver.WaitUntilShown(CancelButton) && m_driver.Click(CancelButton); }},
      {"the results are replayed", [this] { return m_driver.WaitForText(Description, L"即将清理"); }},
      {"the result slides in", [this] { return m_driver.WaitUntilShown(CleanButton); }},
      {"the risk dialog is open",
       [this] {
         return m_user.WaitForScanResult() && m_driver.Click(CleanButton) && m_driver.WaitUntilShown(RiskId::LeaveOut);
       }},
      {"the clean begins", clean},
      {"groups leave",
       [&] { return clean() && m_driver.WaitUntil([this] { return m_user.Texts(GroupTitle).size() < 6; }); }},
      {"the clean result slides in", [&] { return clean() && m_driver.WaitUntilShown(ScanAgain); }},
  };
  for (const auto& [name, reach] : points) {
    SCOPED_TRACE(name);
    LayOutRoadSample();
    OpenPage();
    ASSERT_TRUE(m_driver.Click(ScanButton) && reach());
    // Has to be read before the page closes, since the dialog goes with it. The two files of
    // "temp" then show that its end was not taken for consent.
    const bool asking = m_driver.IsShown(RiskId::LeaveOut);
    ClosePage();
    if (asking) {
      // The risk dialog ends with the page, and the clean that it asked about with it.
      EXPECT_FALSE(m_driver.IsShown(RiskId::LeaveOut));
      EXPECT_FALSE(m_driver.IsInModalLoop());
      EXPECT_EQ(CountJunkFiles(L"temp"), 2);
    }
    // With the page gone, whatever it left behind comes due here, within the trace of the point
    // that caused it.
    Linger();
  }
  // Pins a mend: the new page's scan has a scan progress of its own, and its groups wait for that one's steps.
  OpenPage();
  EXPECT_TRUE(m_user.Scan());
}

// Work that one page asked for and that runs on after the host ended that page: the removal of "Slow", which needs a
// restart and waits at a gate. The next page cleans "Temp", whose clean waits at a gate of its own, and uninstalls the
// kept program "Own".
class CPageLifeTest : public CCleanRoadTest {
 protected:
  // Does not call the base's SetUp, since it needs a sample of its own in place of the road's.
  // Both gates are members and so exist before the sample names them.
  void SetUp() override {
    ASSERT_NE(Host().Handle(), nullptr);
    ResetToEmptySample(R"(<component id="1" unit="1" defcheck="1">
      <category id="101" name="System" icon="IDR_ICON_TRASH">
        <group id="g_temp" name="Temp" icon="IDR_ITEM_TEMP"><item id="temp" name="temp"/></group></category>
      <category id="103" name="Web" icon="IDR_ICON_WEB_TRASH"/></component>
      <component id="6" unit="5" installed="1">
        <category id="601" name="Programs" icon="IDR_ICON_SOFT" scannocfg="1"/></component>)");
    sample::AddJunk({.id = L"temp", .files = {{L"a", 600}, {L"b", 400}}, .cleanGate = L"new-clean"});
    // Rogue makes the scan tick it, the risk flag brings up the risk dialog, and the need for a
    // restart would betray its removal to a later page by a prompt.
    sample::AddProgram({.id = L"slow",
                        .name = L"Slow",
                        .properties = {{SoftProperty::Rogue, L"1"},
                                       {SoftProperty::NeedsReboot, L"1"},
                                       {SoftProperty::RiskFlags, L"1"}},
                        .removalGate = L"old-removal"});
    sample::AddProgram({.id = L"own", .name = L"Own"});
  }

  void OpenTile(const std::wstring& name, vistrel::ElementId dialogElement) {
    ASSERT_TRUE(m_driver.Click(m_driver.FindByText(TileName, name).Get()));
    ASSERT_TRUE(m_driver.WaitUntilShown(dialogElement));
  }
  void WaitForThePage() {
    ASSERT_TRUE(m_driver.WaitUntil([this] { return m_driver.FrontWindow() == Host().Handle(); }));
  }
  // Ends with the kept programs' dialog open and the program ticked, so that the caller can press
  // the uninstall button itself.
  void KeepAndTick(const std::wstring& program) {
    ASSERT_NO_FATAL_FAILURE(OpenTile(program, SoftDetailId::Name));
    ASSERT_TRUE(m_driver.Click(SoftDetailId::KeepButton));
    ASSERT_NO_FATAL_FAILURE(WaitForThePage());
    ASSERT_NO_FATAL_FAILURE(OpenTile(L"已保留的软件", IgnoreSoftId::Title));
    ASSERT_TRUE(
        m_driver.Click(IgnoreSoftId::RowCheck, m_driver.FindByText(IgnoreSoftId::RowName, program)->Parent().Get()));
  }

  // The new page's own uninstall from the kept programs, to its end.
  void UninstallOwn() {
    ASSERT_NO_FATAL_FAILURE(KeepAndTick(L"Own"));
    ASSERT_TRUE(m_driver.Click(IgnoreSoftId::UninstallButton));
    // The dialog ends by itself when no kept program is left.
    const auto onThePage = [this] { return m_driver.FrontWindow() == Host().Handle(); };
    // The dialog may end in two ways. If another program is still kept, it stays open, so the wait
    // also accepts that the row of "Own" has gone and the close button is enabled again.
    ASSERT_TRUE(m_driver.WaitUntil([&] {
      return onThePage() ||
             (!m_driver.FindByText(IgnoreSoftId::RowName, L"Own") && m_driver.IsEnabled(IgnoreSoftId::CloseButton));
    }));
    if (!onThePage()) {
      ASSERT_TRUE(m_driver.Click(IgnoreSoftId::CloseButton));
    }
    ASSERT_NO_FATAL_FAILURE(WaitForThePage());
  }

  // The old page's removal goes on while the new page's clean waits, and the new clean goes on only once the removal
  // has reported: the engine logs a removal after its report.
  void LetTheOldRemovalEndDuringTheNewClean() {
    // The new clean must be under way first, for a report of the old removal could be mistaken for
    // its own only while it runs.
    ASSERT_TRUE(m_driver.WaitUntil([this] { return m_newClean.WaitUntilReached(0); }));
    m_oldRemoval.Open();
    ASSERT_TRUE(m_driver.WaitUntil(
        [] { return win::ReadProfileText(CleanLogPath(), L"slow", L"cleandate", L"none") != L"none"; }));
    // Lets the page handle whatever the old removal may have sent it before the new clean goes on.
    // Otherwise a stray report could come after the result and pass unseen.
    m_driver.Settle();
    m_newClean.Open();
    ASSERT_TRUE(m_user.WaitForCleanResult());
  }

  // The old removal finished on the engine's side; the new page counts its own clean, once, and its own uninstall,
  // once.
  void ExpectOnlyTheNewPagesWork() {
    EXPECT_FALSE(IsInstalled(L"slow"));
    EXPECT_FALSE(IsInstalled(L"own"));
    EXPECT_EQ(CountJunkFiles(L"temp"), 0);
    // One item is "Temp" alone, with 600 + 400 bytes shown as 1KB. "Slow" would make it two.
    EXPECT_EQ(m_driver.Text(CleanedCount), L"已清理 1 项");
    EXPECT_EQ(m_driver.Text(FreedSize), L"释放空间 1KB");
    // "Slow" needs a restart and "Own" does not, so a prompt here would mean that the old removal
    // had reached this page.
    EXPECT_FALSE(m_driver.IsInModalLoop()) << "a restart is offered";
    const std::vector<std::wstring> usage = kit::Journal::Read(L"ue");
    EXPECT_THAT(usage, Contains(HasSubstr(L"<SubType=KeyItems>")).Times(1));
    EXPECT_THAT(usage, Contains(L"<type=tidex><SubType=KeyItems><ID=soft_own,ScanIDUninstallSize=1024,del=1>"));
  }

  const kit::CGate m_oldRemoval{L"old-removal"};
  const kit::CGate m_newClean{L"new-clean"};
};

// Pins a mend: the removal of a program that the kept programs' dialog started reached the next page's clean.
TEST_F(CPageLifeTest, AnUninstallOfTheKeptProgramsThatOutlivesItsPageReachesNoLaterPage) {
  OpenPage();
  ASSERT_TRUE(m_user.Scan());
  ASSERT_NO_FATAL_FAILURE(KeepAndTick(L"Slow"));
  ASSERT_TRUE(m_driver.Click(IgnoreSoftId::UninstallButton));
  // From here on the removal is running and held, so it is sure to outlive the page that is closed
  // next.
  ASSERT_TRUE(m_driver.WaitUntil([this] { return m_oldRemoval.WaitUntilReached(0); }));
  ClosePage();
  ASSERT_FALSE(m_driver.IsInModalLoop());

  OpenPage();
  ASSERT_TRUE(m_user.Scan());
  ASSERT_NO_FATAL_FAILURE(UninstallOwn());
  // No risk dialog stands in the way here, because "Slow" was kept on the first page and is not
  // part of this clean.
  ASSERT_TRUE(m_driver.Click(CleanButton));
  ASSERT_NO_FATAL_FAILURE(LetTheOldRemovalEndDuringTheNewClean());
  ExpectOnlyTheNewPagesWork();
}

// Pins a mend: a step of the one-key clean that outlasted the page's wait for the engine reached the next page.
TEST_F(CPageLifeTest, ACleanStepThatOutlastsItsPageReachesNoLaterPage) {
  OpenPage();
  ASSERT_TRUE(m_user.Scan());
  // Leaves "Slow" as the one thing to clean, so the first page's clean goes straight to the gate,
  // and the files of "Temp" are left for the second page.
  ClickTileBox(L"Temp");
  ASSERT_NO_FATAL_FAILURE(CleanIgnoringRisks());
  ASSERT_TRUE(m_driver.WaitUntil([this] { return m_oldRemoval.WaitUntilReached(0); }));
  ClosePage();

  OpenPage();
  ASSERT_TRUE(m_user.Scan());
  // The page remembers the choices of the last: "Temp" left out and "Slow" ticked.
  ClickTileBox(L"Temp");
  ClickTileBox(L"Slow");
  // Both clicks toggle, so they would do the opposite if the choices had not been remembered.
  // Checked here, since the rest relies on "Temp" being cleaned and "Slow" not.
  ASSERT_EQ(m_user.TileBox(L"Temp")->Check(), vistrel::kChecked);
  ASSERT_EQ(m_user.TileBox(L"Slow")->Check(), vistrel::kUnchecked);
  ASSERT_NO_FATAL_FAILURE(UninstallOwn());
  ASSERT_TRUE(m_driver.Click(CleanButton));
  ASSERT_NO_FATAL_FAILURE(LetTheOldRemovalEndDuringTheNewClean());
  ExpectOnlyTheNewPagesWork();
}

// With TIDEX_SCREENSHOTS set, this also saves a picture of each screen.
TEST_F(CCleanRoadTest, WalksTheShippedSample) {
  ResetToShippedSample();
  OpenPage();
  m_driver.Screenshot(L"start");
  m_driver.Click(ScanButton);
  ASSERT_TRUE(m_driver.WaitUntil([this] { return m_driver.FindAll(TileName).size() > 12; }));
  m_driver.Screenshot(L"scanning");
  ASSERT_TRUE(m_driver.WaitUntilShown(CleanButton));
  // The list is enabled last, when the result has finished sliding in. A picture or a click before
  // that would meet a moving page.
  ASSERT_TRUE(m_driver.WaitUntilShown(MoreButton) && m_driver.WaitUntil([this] { return m_driver.IsEnabled(List); }));
  m_driver.Screenshot(L"scan-result");

  ASSERT_TRUE(m_driver.Click(m_driver.FindByText(TileName, L"临时文件").Get()));
  ASSERT_TRUE(m_driver.WaitUntilShown(ScanDetailId::Title));
  m_driver.Screenshot(L"detail");
  ASSERT_TRUE(m_driver.Click(ScanDetailId::CloseButton));
  ASSERT_TRUE(m_driver.WaitUntil([this] { return m_driver.FrontWindow() == Host().Handle(); }));

  // Counted before the drawer opens. The drawer must add tiles to this number, and the clean must
  // later bring it below the number less three, which shows that tiles are really leaving.
  const size_t tiles = m_driver.FindAll(TileName).size();
  m_driver.Click(MoreButton);
  ASSERT_TRUE(m_driver.WaitUntilShown(PutAway));
  EXPECT_GT(m_driver.FindAll(TileName).size(), tiles);
  m_driver.Screenshot(L"drawer");

  m_driver.Click(CleanButton);
  ASSERT_TRUE(m_driver.WaitUntilShown(RiskId::LeaveOut));
  m_driver.Screenshot(L"risk");
  // Nothing risky is cleaned, so the walk needs no answer to a restart prompt on its way to the
  // result.
  m_driver.Click(RiskId::LeaveAllOut);
  ASSERT_TRUE(m_driver.WaitUntil([&] { return m_driver.FindAll(TileName).size() < tiles - 3; }));
  m_driver.Screenshot(L"cleaning");
  ASSERT_TRUE(m_user.WaitForCleanResult());
  m_driver.Screenshot(L"clean-result");
  m_driver.Click(CleanRemaining);
  m_driver.Screenshot(L"close-programs");
  m_driver.Click(CloseRunning);
  ASSERT_TRUE(m_driver.WaitUntilShown(Completed));
  m_driver.Screenshot(L"completed");
}

}  // namespace
}  // namespace tidex::test
