// The dialog of the trusted plug-ins: taking them off the list, and cleaning one, also past a running program.
#include "DetailDialogTest.h"
#include "ScriptedItem.h"
#include "details/DetailDispatcher.h"
#include "details/trusted/TrustPluginDetailPanel.h"
#include "details/trusted/TrustPluginIds.h"
#include "kit/Gate.h"
#include "kit/Journal.h"
#include "sample/Junk.h"
#include "sample/Plugins.h"
#include "support/SampleState.h"

namespace tidex::test {
namespace {

using Id = TrustPluginId;
using testing::ElementsAre;
using testing::IsEmpty;

// The restart prompt's element that the clean test clicks; after the click the prompt is gone and
// the restart journal stays empty.
constexpr vistrel::ElementId kRestartLater = 1374;

// Component 1 holds the item `slow`, with which a test keeps the engine busy. Component 7 holds
// the plug-in groups: a trusted plug-in of type Optional is listed under 701_5 and moves to 701_3
// when it is untrusted.
constexpr char kRules[] = R"(
  <component id="1" unit="1" defcheck="1"><category id="101"><group id="other"><item id="slow"/></group></category>
  </component>
  <component id="7" unit="4" installed="1"><category id="701" name="插件" scannocfg="1">
    <group id="701_1" name="恶意插件"/><group id="701_2" name="建议清理" defcheck="1"/>
    <group id="701_3" name="可选清理"/><group id="701_4" name="建议保留"/>
    <group id="701_5" name="已信任" icon="IDR_PLUGIN_TRUSTED"/>
  </category></component>)";

// The id, clean type and trust flag are overwritten whatever `plugin` brings along, so callers use
// it for the other fields, such as `heldBy` or extra attributes.
sample::Plugin Trusted(const std::wstring& id, sample::Plugin plugin = {}) {
  plugin.id = id;
  plugin.cleanType = PluginCleanType::Optional;
  plugin.trusted = true;
  // `insert` leaves a key that is already there alone, so attributes passed in win over these. The
  // panel shows the company up to the bar: 公司a|总部 appears as 公司a.
  plugin.attributes.insert({{L"Description", L"描述" + id}, {L"Company", L"公司" + id + L"|总部"}});
  return plugin;
}

class CTrustPluginDetailPanelTest : public CDetailDialogTest {
 protected:
  // The reset comes after the base set-up and leaves no plug-ins behind, so a test adds its own
  // before it opens the dialog, which scans first.
  void SetUp() override {
    CDetailDialogTest::SetUp();
    ResetToEmptySample(kRules);
  }

  void OpenTrusted(IPopUICallBack* owner) {
    Scan();
    IItem* group = Find(L"701_5");
    // The dialog is still open when this function returns, so the lambda copies `group` and
    // `owner` instead of referring to locals that are gone by then.
    m_driver.Start([=, this] { ShowItemDetailDialog(Owner(), GetDetailDialogGuard(), group, owner, true); });
    WaitUntilOpen();
  }
  void OpenTrusted() { OpenTrusted(&m_owner); }

  // For what no plug-in of the sample does: the dialog over items of the test's own.
  void OpenPanel(IItem* group) {
    // The panel lives on the lambda's stack for as long as `DoModal` runs. `group` is captured as
    // a plain pointer, so the test must hold its own reference until the dialog has closed.
    m_driver.Start([=, this] {
      CTrustPluginDetailPanel panel;
      panel.SetItem(group);
      panel.SetPopUICallBack(&m_owner);
      panel.DoModal(Owner());
    });
    WaitUntilOpen();
  }
  // The dialog counts as open once some window other than the owner is in front. A failed ASSERT
  // leaves just this helper, not the test that called it.
  void WaitUntilOpen() {
    ASSERT_TRUE(m_driver.WaitUntil([this] { return m_driver.FrontWindow() && m_driver.FrontWindow() != Owner(); }));
  }

  // Looks the row up by its name at the time of the call, so a test needs distinct names and must
  // not ask for a row that has left the list.
  Isite::Ptr Row(const std::wstring& name) const { return RowWith(Id::Row, Id::RowName, name); }
  // The same ids recur in all rows, hence the search is narrowed to the one row.
  void Click(Id id, const std::wstring& rowName) { ASSERT_TRUE(m_driver.Click(id, Row(rowName).Get())); }
  std::vector<std::wstring> Names() const { return Texts(Id::RowName); }
  // Reads the group from the data tree and so shows whether a plug-in really moved, apart from
  // what the dialog displays.
  std::wstring GroupOf(IItem* plugin) const { return plugin->GetParent()->GetId(); }
  SHORT SelectAllState() const { return m_driver.Find(Id::SelectAll)->Check(); }

  // Back to rest: nothing locked, nothing waiting.
  void ExpectIdle(const std::vector<std::wstring>& rows) {
    // The three waits come first, because a clean ends on another thread; the plain checks below
    // would otherwise look at a dialog that is still locked. `rows` is compared in display order.
    ASSERT_TRUE(WaitUntilEnabled(Id::CloseButton));
    ASSERT_TRUE(WaitUntilEngineIdle());
    ASSERT_TRUE(m_driver.WaitUntilHidden(Id::Bar));
    EXPECT_FALSE(m_driver.IsShown(Id::Overlay));
    EXPECT_EQ(Names(), rows);
    for (const std::wstring& row : rows) {
      EXPECT_TRUE(m_driver.IsEnabled(Id::RowCheck, Row(row).Get())) << row;
      EXPECT_TRUE(m_driver.IsShown(Id::RowCleanLink, Row(row).Get())) << row;
      EXPECT_TRUE(m_driver.IsShown(Id::RowUntrustLink, Row(row).Get())) << row;
      EXPECT_EQ(m_driver.Text(Id::RowStatusText, Row(row).Get()), L"") << row;
    }
  }
};

TEST_F(CTrustPluginDetailPanelTest, ListsThePluginsAndTakesTheTickedOnesOffTheList) {
  sample::Plugin wordy = Trusted(L"a");
  wordy.attributes[L"Description"] = std::wstring(60, L'长');
  sample::AddPlugin(wordy);
  sample::AddPlugin(Trusted(L"b"));
  sample::AddPlugin(Trusted(L"c"));
  // Not trusted, so it must be missing from both the rows and the count of 3 in the title.
  sample::AddPlugin({.id = L"other", .cleanType = PluginCleanType::Optional});
  OpenTrusted();
  m_driver.Screenshot(L"trusted-plugins");

  EXPECT_EQ(m_driver.Text(Id::Title), L"已信任的插件：3 个");
  EXPECT_THAT(Names(), ElementsAre(L"a", L"b", L"c"));
  EXPECT_THAT(Texts(Id::RowCompany), ElementsAre(L"公司a", L"公司b", L"公司c"));
  // Both rectangles are taken before any row goes; `tall.top` serves again below as the place into
  // which row b must move up.
  const RECT tall = Row(L"a")->Rect();
  const RECT plain = Row(L"b")->Rect();
  EXPECT_EQ(tall.bottom - tall.top, plain.bottom - plain.top + 20) << "a long description takes a second line";
  EXPECT_FALSE(m_driver.IsEnabled(Id::UntrustButton) || m_driver.IsShown(Id::EmptyNotice));

  Click(Id::RowCheck, L"b");
  EXPECT_EQ(SelectAllState(), vistrel::kPartlyChecked);
  EXPECT_TRUE(m_driver.IsEnabled(Id::UntrustButton));
  // From the partly checked state a click ticks all rows, and the next click clears them all.
  m_driver.Click(Id::SelectAll);
  for (const auto& box : m_driver.FindAll(Id::RowCheck)) EXPECT_EQ(box->Check(), vistrel::kChecked);
  m_driver.Click(Id::SelectAll);
  EXPECT_EQ(SelectAllState(), vistrel::kUnchecked);
  EXPECT_FALSE(m_driver.IsEnabled(Id::UntrustButton));

  // The reference is taken before the move, so the same object can be asked for its new group
  // afterwards.
  const ComPtr<IItem> a = Find(L"plug_a");
  Click(Id::RowUntrustLink, L"a");
  // One untrusted plug-in gives two calls: the group it left with 110, then the group it entered
  // with 111.
  EXPECT_THAT(m_owner.calls, ElementsAre(L"701_5 110", L"701_3 111"));
  EXPECT_EQ(GroupOf(a.Get()), L"701_3");
  EXPECT_THAT(Names(), ElementsAre(L"b", L"c"));
  EXPECT_EQ(m_driver.Text(Id::Title), L"已信任的插件：2 个");
  EXPECT_EQ(Row(L"b")->Rect().top, tall.top) << "the rows close the gap";

  // Cleared so that the next check sees just the calls of the button. They come as one pair per
  // plug-in, b and then c, and not as one pair for the whole batch.
  m_owner.calls.clear();
  m_driver.Click(Id::SelectAll);
  m_driver.Click(Id::UntrustButton);
  EXPECT_THAT(m_owner.calls, ElementsAre(L"701_5 110", L"701_3 111", L"701_5 110", L"701_3 111"));
  EXPECT_EQ(GroupOf(Find(L"plug_b")), L"701_3");
  EXPECT_THAT(Names(), IsEmpty());
  EXPECT_TRUE(m_driver.IsShown(Id::EmptyNotice));
  EXPECT_FALSE(m_driver.IsEnabled(Id::UntrustButton) || m_driver.IsEnabled(Id::SelectAll));
  m_driver.Screenshot(L"trusted-plugins-empty");
}

TEST_F(CTrustPluginDetailPanelTest, NamesAndCompaniesKeepTheirFormatAlsoWhenCut) {
  // Forty characters are too wide for the name and thirty for the company, so both get the
  // ellipsis flag. Row a fits and must lack that flag, while the other flags are equal in both
  // rows.
  const std::wstring longName(40, L'名');
  sample::Plugin wide = Trusted(L"b");
  wide.title = longName;
  wide.attributes[L"Company"] = std::wstring(30, L'公');
  sample::AddPlugin(Trusted(L"a"));
  sample::AddPlugin(wide);
  OpenTrusted();

  using namespace vistrel;
  const DWORD line = kFormatSingleLine;  // the engine's own
  const auto narrow = Row(L"a");
  EXPECT_EQ(m_driver.Find(Id::RowName, narrow.Get())->Format(), line | kFormatVCenter | kFormatClip);
  EXPECT_EQ(m_driver.Find(Id::RowCompany, narrow.Get())->Format(), line | kFormatVCenter);
  const auto cut = Row(longName);
  EXPECT_EQ(m_driver.Find(Id::RowName, cut.Get())->Format(), line | kFormatEndEllipsis | kFormatVCenter | kFormatClip);
  EXPECT_EQ(m_driver.Find(Id::RowCompany, cut.Get())->Format(), line | kFormatEndEllipsis | kFormatVCenter);
}

// Pins a mend: without the data engine no row goes and the owner hears nothing.
TEST_F(CTrustPluginDetailPanelTest, TrustStaysWithoutAnEngineAndTheLinkNeedsAnOwner) {
  for (const wchar_t* id : {L"a", L"b"}) sample::AddPlugin(Trusted(id));
  // With a null owner the link in the row does nothing, but ticking the row and pressing the
  // button still moves plug-in a to 701_3.
  OpenTrusted(nullptr);
  Click(Id::RowUntrustLink, L"a");
  EXPECT_THAT(Names(), ElementsAre(L"a", L"b"));
  Click(Id::RowCheck, L"a");
  m_driver.Click(Id::UntrustButton);
  EXPECT_THAT(Names(), ElementsAre(L"b"));
  EXPECT_EQ(GroupOf(Find(L"plug_a")), L"701_3");
  CloseWindow();

  OpenTrusted();
  // Fetched while the engine still exists; the reference lets the test read the group of b after
  // the reset.
  const ComPtr<IItem> b = Find(L"plug_b");
  // The engine goes away under an open dialog. The button and the link are both tried, and neither
  // may drop the row or call the owner.
  m_engine.reset();
  Click(Id::RowCheck, L"b");
  m_driver.Click(Id::UntrustButton);
  Click(Id::RowUntrustLink, L"b");
  EXPECT_THAT(Names(), ElementsAre(L"b"));
  EXPECT_EQ(GroupOf(b.Get()), L"701_5");
  EXPECT_THAT(m_owner.calls, IsEmpty());
}

// Items that no component owns, beside a running engine: the untrust steps reach nobody who could move them.
// Pins a mend: a plug-in that did not move keeps its row and no one is told.
TEST_F(CTrustPluginDetailPanelTest, APluginThatDidNotMoveStaysOnTheList) {
  Scan();
  // It carries the id of the real trusted group but is an object of the test's own, outside the
  // tree the engine scanned.
  const auto group = win::MakeCom<CScriptedItem>(L"701_5");
  group->Add(L"a");
  group->Add(L"b");
  OpenPanel(group.Get());

  Click(Id::RowUntrustLink, L"a");
  Click(Id::RowCheck, L"b");
  m_driver.Click(Id::UntrustButton);
  EXPECT_THAT(Names(), ElementsAre(L"a", L"b"));
  EXPECT_EQ(m_driver.Text(Id::Title), L"已信任的插件：2 个");
  EXPECT_THAT(m_owner.calls, IsEmpty());
  CloseWindow();
}

TEST_F(CTrustPluginDetailPanelTest, CleansAnUntickedPluginAndOffersTheRestartOnceAtTheEnd) {
  // The NeedReboot attribute is what leads to the restart prompt; b has none and stays as the
  // remaining row.
  sample::AddPlugin(Trusted(L"a", {.attributes = {{L"NeedReboot", L"1"}}}));
  sample::AddPlugin(Trusted(L"b"));
  OpenTrusted();
  const ComPtr<IItem> a = Find(L"plug_a");
  Click(Id::RowCleanLink, L"a");
  ASSERT_TRUE(m_driver.WaitUntilShown(kRestartLater));
  // Both calls have arrived by the time the prompt shows. The second one also carries the id of
  // the group, since the plug-in has left it.
  EXPECT_THAT(m_owner.calls, ElementsAre(L"plug_a 101", L"plug_a 104 701_5"));

  m_driver.Click(kRestartLater);
  ExpectIdle({L"b"});
  EXPECT_FALSE(m_driver.IsShown(kRestartLater));
  EXPECT_FALSE(sample::IsPluginInstalled(L"a"));
  EXPECT_FALSE(a->GetCheck()) << "it was checked for this clean only";
  EXPECT_EQ(m_driver.Text(Id::Title), L"已信任的插件：1 个");
  EXPECT_TRUE(m_driver.IsShown(Id::Hint)) << "nothing is ticked, so there is nothing to untrust";
  EXPECT_FALSE(m_driver.IsShown(Id::UntrustButton));
  EXPECT_THAT(kit::Journal::Read(L"restart"), IsEmpty());
}

TEST_F(CTrustPluginDetailPanelTest, AHeldPluginWaitsUntilTheUserLetsItsProgramBeClosed) {
  sample::AddPlugin(Trusted(L"a", {.heldBy = kPluginHeldByExplorer}));
  sample::AddPlugin(Trusted(L"b"));
  OpenTrusted();
  const ComPtr<IItem> a = Find(L"plug_a");
  Click(Id::RowCleanLink, L"a");
  // Waits for the bar to line up with the row and not merely to be visible, so the screenshot
  // shows it in place.
  ASSERT_TRUE(m_driver.WaitUntil([this] { return m_driver.Find(Id::Bar)->Rect().left == Row(L"a")->Rect().left; }));
  m_driver.Screenshot(L"trusted-plugins-held");
  EXPECT_EQ(m_driver.Text(Id::BarText), L"资源管理器 正在运行，需要先关闭");
  EXPECT_FALSE(m_driver.IsEnabled(Id::CloseButton) || m_driver.IsEnabled(Id::SelectAll));
  EXPECT_TRUE(m_driver.IsShown(Id::Overlay));

  // Cancelling undoes the lock and leaves the plug-in installed. The owner has heard nothing, as
  // the running program was noticed before 101 was sent.
  m_driver.Click(Id::BarCancel);
  ASSERT_TRUE(m_driver.WaitUntilHidden(Id::Bar));
  ExpectIdle({L"a", L"b"});
  EXPECT_TRUE(sample::IsPluginInstalled(L"a"));
  EXPECT_THAT(m_owner.calls, IsEmpty());

  Click(Id::RowCleanLink, L"a");
  m_driver.Click(Id::BarCloseAndClean);
  ExpectIdle({L"b"});
  EXPECT_FALSE(sample::IsPluginInstalled(L"a"));
  EXPECT_FALSE(a->GetCheck());
  // Holds the calls of the second attempt alone, because the cancelled one added none.
  EXPECT_THAT(m_owner.calls, ElementsAre(L"plug_a 101", L"plug_a 104 701_5"));
}

TEST_F(CTrustPluginDetailPanelTest, TheBarNamesTwoProgramsAtMost) {
  // The list is split at the bars, and empty parts, repeats and the plug-in's own name are
  // dropped. So a||p3|a on plug-in p3 leaves a alone, without 等. Two names or more give the first
  // two and 等, even when there is no third. An IDS_ name is replaced by its text.
  const struct {
    const wchar_t* plugin;
    const wchar_t* programs;
    const wchar_t* named;
  } cases[] = {
      {L"p1", L"a|b|c", L"a b等"},
      {L"p2", L"a|b", L"a b等"},
      {L"p3", L"a||p3|a", L"a"},
      {L"p4", L"IDS_PLUGIN_PROC_OCUPPY_IE|", L"IE浏览器"},
  };
  Scan();
  const auto group = win::MakeCom<CScriptedItem>(L"g");
  for (const auto& test : cases) group->Add(test.plugin).programs = test.programs;
  OpenPanel(group.Get());

  for (const auto& test : cases) {
    Click(Id::RowCleanLink, test.plugin);
    ASSERT_TRUE(m_driver.WaitUntilShown(Id::BarCancel));
    EXPECT_EQ(m_driver.Text(Id::BarText), std::wstring(test.named) + L" 正在运行，需要先关闭") << test.programs;
    // The bar locks the list, so it must be gone before the next row's link can be clicked.
    m_driver.Click(Id::BarCancel);
    ASSERT_TRUE(m_driver.WaitUntilHidden(Id::Bar));
  }
  EXPECT_THAT(m_owner.calls, IsEmpty());
}

// Pins a mend: a failed plug-in keeps its row and the owner hears nothing.
TEST_F(CTrustPluginDetailPanelTest, APluginThatTurnsOutHeldOrFailsKeepsItsRow) {
  // Declared before the items and so destroyed after them, since `late` is given its address.
  const kit::CGate gate(L"trusted-late");
  Scan();
  const auto group = win::MakeCom<CScriptedItem>(L"g");
  group->Add(L"broken").cleanResult = E_FAIL;
  // The fillers push `late` below the visible part, so that reaching its link scrolls the list;
  // the check on `ScrollPos` further down makes sure of it.
  for (const wchar_t* filler : {L"f1", L"f2", L"f3", L"f4", L"f5"}) group->Add(filler);
  CScriptedItem& late = group->Add(L"late");
  // No programs are named for it, so the clean starts and reports the hold itself.
  late.cleanResult = kItemHeld;
  late.cleanGate = &gate;
  OpenPanel(group.Get());

  // The list takes no input while a clean runs, but may still have moved since the clean began. The worker reports in
  // sending mode, so the wait for the gate must let the UI thread hear it.
  Click(Id::RowCleanLink, L"late");
  ASSERT_TRUE(m_driver.WaitUntil([&] { return gate.WaitUntilReached(0); }));
  const auto list = m_driver.Find(Id::List);
  ASSERT_GT(list->ScrollPos(), 0);
  // Moves the row out of view again while the worker waits at the gate, so the bar can cover it
  // only if the panel scrolls back.
  CElement(list.Get()).SetScrollPos(0);
  gate.Open();
  ASSERT_TRUE(m_driver.WaitUntilShown(Id::Bar));
  const auto bar = m_driver.Find(Id::Bar);
  ASSERT_TRUE(m_driver.WaitUntil([&] { return bar->Rect().left == Row(L"late")->Rect().left; }));
  EXPECT_EQ(bar->Rect().top, Row(L"late")->Rect().top) << "the bar covers the row, scrolled into view";
  EXPECT_LE(Row(L"late")->Rect().bottom, list->Rect().bottom);
  EXPECT_FALSE(m_driver.IsEnabled(Id::CloseButton));
  EXPECT_FALSE(late.GetCheck());
  late.cleanResult = S_OK;
  m_driver.Click(Id::BarCloseAndClean);
  const std::vector<std::wstring> left = {L"broken", L"f1", L"f2", L"f3", L"f4", L"f5"};
  ExpectIdle(left);
  // 101 comes twice, once for the attempt that found the item held and once for the repeat; 104
  // follows only the clean that succeeded.
  EXPECT_THAT(m_owner.calls, ElementsAre(L"late 101", L"late 101", L"late 104 g"));

  m_owner.calls.clear();
  Click(Id::RowCleanLink, L"broken");
  ExpectIdle(left);
  EXPECT_THAT(m_owner.calls, ElementsAre(L"broken 101")) << "a failure is no clean";
  EXPECT_FALSE(group->GetChild(0)->GetCheck());
}

// Pins a mend: a refused request locks nothing.
TEST_F(CTrustPluginDetailPanelTest, ARefusedRequestLocksNothing) {
  const kit::CGate gate(L"trusted-busy");
  // The gate's name ties this junk item to `gate`: its clean stops there and keeps the engine
  // occupied until the gate opens.
  sample::AddJunk({.id = L"slow", .files = {{L"a.tmp", 10}}, .cleanGate = L"trusted-busy"});
  sample::AddPlugin(Trusted(L"a"));
  sample::AddPlugin(Trusted(L"held", {.heldBy = kPluginHeldByInternetExplorer}));
  OpenTrusted();
  // The bar has to be up before the engine is occupied, so that its button sends a request that is
  // then refused.
  Click(Id::RowCleanLink, L"held");
  ASSERT_TRUE(m_driver.WaitUntilShown(Id::BarCloseAndClean));
  OccupyEngine(L"slow");
  ASSERT_TRUE(gate.WaitUntilReached());

  m_driver.Click(Id::BarCloseAndClean);
  ASSERT_TRUE(m_driver.WaitUntilHidden(Id::Bar));
  // The same refusal by the other way in, a fresh link. Neither plug-in may keep the check mark
  // that a clean sets for its duration.
  Click(Id::RowCleanLink, L"a");
  EXPECT_TRUE(m_driver.IsEnabled(Id::CloseButton));
  EXPECT_FALSE(Find(L"plug_a")->GetCheck() || Find(L"plug_held")->GetCheck());
  // Must come before `ExpectIdle`, which waits for the engine to finish.
  gate.Open();
  ExpectIdle({L"a", L"held"});
  EXPECT_THAT(m_owner.calls, IsEmpty());
  EXPECT_TRUE(sample::IsPluginInstalled(L"a"));
}

TEST_F(CTrustPluginDetailPanelTest, ClosesWhileThePluginIsBeingRemoved) {
  const kit::CGate gate(L"trusted-close");
  sample::AddPlugin(Trusted(L"a", {.removalGate = L"trusted-close"}));
  OpenTrusted();
  const ComPtr<IItem> a = Find(L"plug_a");
  Click(Id::RowCleanLink, L"a");
  ASSERT_TRUE(m_driver.WaitUntil([&] { return gate.WaitUntilReached(0); }));
  EXPECT_FALSE(m_driver.IsEnabled(Id::CloseButton) || m_driver.IsShown(Id::UntrustButton));
  EXPECT_EQ(m_driver.Text(Id::RowStatusText), L"正在清理…");
  // The window closes although its close button is disabled, and the check mark is taken back at
  // once, before the removal has ended.
  CloseWindow();
  EXPECT_FALSE(a->GetCheck()) << "it was checked for this clean only";
  gate.Open();
  ASSERT_TRUE(WaitUntilEngineIdle());
  EXPECT_FALSE(sample::IsPluginInstalled(L"a"));
  // The removal runs to its end without the dialog, but no 104 follows, as the panel was closed
  // before the result came.
  EXPECT_THAT(m_owner.calls, ElementsAre(L"plug_a 101"));
}

}  // namespace
}  // namespace tidex::test
