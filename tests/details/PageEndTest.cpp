// The windows of the detail dialogs when the page under them ends: each forgets the page and ends as closed, also
// nested ones, and a clean that one of them started runs on in the engine without anybody on the page hearing of it.
#include <chrono>
#include <functional>
#include <optional>

#include "DetailDialogTest.h"
#include "core/ui/PageLife.h"
#include "data/engine/CleanResultData.h"
#include "data/engine/DataEngineHolder.h"
#include "details/DetailDispatcher.h"
#include "details/cloud/CloudDetailIds.h"
#include "details/kept/IgnoreSoftIds.h"
#include "details/kept/IgnoreSoftPanel.h"
#include "details/pluginfile/PluginDetailDlg.h"
#include "details/plugins/PluginDetailIds.h"
#include "details/scan/ScanDetailIds.h"
#include "details/software/SoftDetailIds.h"
#include "details/trusted/TrustPluginIds.h"
#include "details/vote/PluginVoteDlg.h"
#include "kit/Gate.h"
#include "sample/Junk.h"
#include "sample/Plugins.h"
#include "sample/Programs.h"
#include "skinbridge/MessageBoxIds.h"
#include "support/CleanPageUser.h"
#include "support/SampleState.h"
#include "win/Files.h"

namespace tidex::test {
namespace {

using testing::IsEmpty;

constexpr char kRules[] = R"(
  <component id="1" unit="1" defcheck="1"><category id="101">
    <group id="g" name="临时文件" icon="IDR_ITEM_TEMP"><item id="t1" name="t1"/></group>
    <group id="cloud" name="安装包" icon="IDR_ITEM_CLOUD" cloud="1"><item id="c1" cloud="1"/></group>
  </category></component>
  <component id="6" unit="5" installed="1"><category id="601" scannocfg="1"/></component>
  <component id="7" unit="4" installed="1"><category id="701" name="插件" scannocfg="1">
    <group id="701_1" name="恶意插件"/><group id="701_2" name="建议清理" defcheck="1"/>
    <group id="701_3" name="可选清理"/><group id="701_4" name="建议保留"/>
    <group id="701_5" name="已信任" icon="IDR_PLUGIN_TRUSTED"/>
  </category></component>)";

class CPageEndTest : public CDetailDialogTest, protected CRecordingKeptPrograms {
 protected:
  void SetUp() override {
    CDetailDialogTest::SetUp();
    ResetToEmptySample(kRules);
    sample::AddJunk({.id = L"t1", .files = sample::NumberedFiles(L"a%d.tmp", 2, 100), .cleanGate = L"page-end-junk"});
    sample::AddJunk({.id = L"c1", .files = {{L"setup\\a.msi", 100}}});
    sample::AddProgram({.id = L"p"});
    sample::AddPlugin({.id = L"bar",
                       .title = L"Bar",
                       .attributes = {{L"IsVotable", L"1"}, {L"LegacyID", L"101"}, {L"LegacyScore", L"80"}},
                       .removalGate = L"page-end-plugin"});
    sample::AddPlugin({.id = L"kept", .title = L"Kept", .cleanType = PluginCleanType::Optional, .trusted = true});
    sample::AddProgram({.id = L"restarts", .properties = {{SoftProperty::NeedsReboot, L"1"}}});
    sample::AddPlugin({.id = L"hook",
                       .title = L"Hook",
                       .cleanType = PluginCleanType::Optional,
                       .attributes = {{L"NeedReboot", L"1"}}});
    Scan();
  }
  void TearDown() override {
    m_kept.clear();
    CDetailDialogTest::TearDown();
  }

  // As the page does first when the host closes it.
  void EndPage() {
    CPageLife::GetInstance().EndPage();
    m_heardBeforeTheEnd = m_owner.calls.size();
  }
  // Every window has gone, and the guard lets the next dialog open.
  void ExpectAllEnded() {
    ASSERT_TRUE(m_driver.WaitUntilFinished());
    EXPECT_TRUE(GetDetailDialogGuard());
    EXPECT_EQ(m_driver.FrontWindow(), Owner());
  }
  void ExpectOwnerHeardNothingSinceTheEnd() const {
    EXPECT_EQ(m_owner.calls.size(), m_heardBeforeTheEnd);
    EXPECT_THAT(m_restored, IsEmpty());
  }

  size_t m_heardBeforeTheEnd = 0;
};

struct OpenWindow {
  const wchar_t* what;
  const wchar_t* itemId;  // null for the kept programs
  bool trusted;
  vistrel::ElementId shown;
  // Clicked in the first dialog to open one over it.
  std::optional<vistrel::ElementId> opener = std::nullopt;
  std::optional<vistrel::ElementId> nestedShown = std::nullopt;
};

TEST_F(CPageEndTest, EveryWindowOverThePageEndsAsClosedWithIt) {
  const OpenWindow windows[] = {
      {L"scan", L"g", false, ScanDetailId::Title},
      {L"cloud", L"cloud", false, CloudDetailId::Title},
      {L"software", L"soft_p", false, SoftDetailId::Name},
      {L"plug-ins", L"701_2", false, PluginDetailId::Title},
      {L"trusted", L"701_5", true, TrustPluginId::Title},
      {L"kept programs", nullptr, false, IgnoreSoftId::Title},
      {L"files over plug-ins", L"701_2", false, PluginDetailId::Title, PluginDetailId::RowFileDetail,
       CPluginDetailDlg::Id::Close},
      {L"poll over plug-ins", L"701_2", false, PluginDetailId::Title, PluginDetailId::RowPollArea,
       CPluginVoteDlg::Id::Close},
  };
  for (const OpenWindow& window : windows) {
    SCOPED_TRACE(window.what);
    if (window.itemId) {
      Open(window.itemId, window.trusted);
    } else {
      m_kept = {ComPtr<IItem>(Find(L"soft_p"))};
      m_driver.Start([this] { CIgnoreSoftPanel(*this, this).DoModal(Owner()); });
    }
    ASSERT_TRUE(m_driver.WaitUntilShown(window.shown));
    if (window.opener) {
      ASSERT_TRUE(m_driver.Click(*window.opener));
      ASSERT_TRUE(m_driver.WaitUntilShown(*window.nestedShown));
    }
    EndPage();
    ExpectAllEnded();
    ExpectOwnerHeardNothingSinceTheEnd();
  }
}

// Pins a mend: the box that says the plug-in's tree was copied ends with the file dialog under it, rather than stay
// over nothing; the next page's dialogs open.
TEST_F(CPageEndTest, TheFileDialogsCopyBoxEndsWithIt) {
  Open(L"701_2");
  ASSERT_TRUE(m_driver.WaitUntilShown(PluginDetailId::Title));
  ASSERT_TRUE(m_driver.Click(PluginDetailId::RowFileDetail));
  ASSERT_TRUE(m_driver.WaitUntilShown(CPluginDetailDlg::Id::Copy));
  ASSERT_TRUE(m_driver.Click(CPluginDetailDlg::Id::Copy));
  ASSERT_EQ(m_driver.WaitForMessageBox(), L"插件的文件和注册表项已复制到剪贴板。");
  EndPage();
  ExpectAllEnded();
  EXPECT_FALSE(m_driver.IsShown(skinbridge::MessageBoxId::Text));
  EXPECT_TRUE(IsWindowEnabled(Owner()));
  ExpectOwnerHeardNothingSinceTheEnd();

  Open(L"701_2");
  ASSERT_TRUE(m_driver.WaitUntilShown(PluginDetailId::Title));
  ASSERT_TRUE(m_driver.Click(PluginDetailId::CloseButton));
  ExpectAllEnded();
}

// The restart prompt over a dialog outlives the page: it stays modal over the dialog's owner, and the dialog under it
// no longer holds the one-dialog guard. Pins a departure: the prompt moves to the owner, and the guard is let go at the
// page's end.
TEST_F(CPageEndTest, ARestartPromptOverADialogStaysModalOverItsOwner) {
  const struct {
    const wchar_t* what;
    const wchar_t* itemId;
    vistrel::ElementId shown;
    vistrel::ElementId cleanButton;
  } dialogs[] = {
      {L"software", L"soft_restarts", SoftDetailId::Name, SoftDetailId::UninstallButton},
      {L"plug-ins", L"701_3", PluginDetailId::Title, PluginDetailId::RowCleanLink},
  };
  for (const auto& [what, itemId, shown, cleanButton] : dialogs) {
    SCOPED_TRACE(what);
    Open(itemId);
    ASSERT_TRUE(m_driver.WaitUntilShown(shown));
    ASSERT_TRUE(m_driver.Click(cleanButton));
    ASSERT_TRUE(m_driver.WaitUntilShown(RebootId::Later));
    EndPage();
    m_driver.Settle();

    const HWND prompt = m_driver.FrontWindow();
    EXPECT_TRUE(m_driver.IsShown(RebootId::Later, m_driver.RootOf(prompt).Get()));
    EXPECT_EQ(GetWindow(prompt, GW_OWNER), Owner());
    EXPECT_FALSE(IsWindowEnabled(Owner()));
    EXPECT_FALSE(m_driver.IsShown(shown));
    EXPECT_TRUE(GetDetailDialogGuard());

    // A clean of the next page that needs a restart: the old prompt's "later" is not that page's answer.
    GetCleanResultData().SetNeedsReboot(true);
    ASSERT_TRUE(m_driver.Click(RebootId::Later));
    ExpectAllEnded();
    EXPECT_TRUE(IsWindowEnabled(Owner()));
    EXPECT_TRUE(GetCleanResultData().NeedsReboot());
    GetCleanResultData().SetNeedsReboot(false);
  }
}

// The page's Close waits 3000 ms for the engine's worker, which must not be waiting for a dialog meanwhile: neither
// for one whose proxy posts nor for one whose proxy makes the worker wait for each report.
TEST_F(CPageEndTest, ACleanRunsToItsEndInTheEngineAndNobodyHearsOfIt) {
  struct RunningClean {
    const wchar_t* what;
    const wchar_t* itemId;
    vistrel::ElementId shown;
    vistrel::ElementId cleanButton;
    const wchar_t* gate;
    std::function<bool()> cleaned;
  };
  const RunningClean cleans[] = {
      {L"posting", L"g", ScanDetailId::Title, ScanDetailId::CleanButton, L"page-end-junk",
       [] { return win::FindFiles(sample::JunkFolder(L"t1") + L"\\*").empty(); }},
      {L"sending", L"701_2", PluginDetailId::Title, PluginDetailId::CleanButton, L"page-end-plugin",
       [] { return !sample::IsPluginInstalled(L"bar"); }},
  };
  for (const RunningClean& clean : cleans) {
    SCOPED_TRACE(clean.what);
    const kit::CGate gate(clean.gate);
    Open(clean.itemId);
    ASSERT_TRUE(m_driver.WaitUntilShown(clean.shown));
    ASSERT_TRUE(m_driver.Click(clean.cleanButton));
    // The worker of a sending dialog may still need the UI thread to get there.
    ASSERT_TRUE(m_driver.WaitUntil([&] { return gate.WaitUntilReached(0); }));
    m_driver.Settle();

    EndPage();
    gate.Open();
    // Nothing is pumped meanwhile: the worker's next report finds nobody on the UI thread to hear it.
    const auto began = std::chrono::steady_clock::now();
    GetDataEngineHolder().CloseDataEngine();
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(2000));

    ExpectAllEnded();
    m_driver.Settle();
    ExpectOwnerHeardNothingSinceTheEnd();
    EXPECT_TRUE(clean.cleaned());
    Scan();
  }
}

}  // namespace
}  // namespace tidex::test
