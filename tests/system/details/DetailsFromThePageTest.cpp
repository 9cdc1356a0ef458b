// The detail dialogs through the built library, opened from the tiles of the real page.
#include "details/kept/IgnoreSoftIds.h"
#include "details/plugins/PluginDetailIds.h"
#include "details/scan/ScanDetailIds.h"
#include "details/software/SoftDetailIds.h"
#include "details/trusted/TrustPluginIds.h"
#include "kit/Journal.h"
#include "sample/Plugins.h"
#include "sample/Programs.h"
#include "support/CleanPageUser.h"
#include "support/HostedPageTest.h"
#include "support/RoadSample.h"
#include "win/Files.h"

namespace tidex::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

// The tile that gathers the kept programs. OpenTile finds a tile by its shown name, so this must
// match the page's text to the letter.
constexpr wchar_t kKeptTile[] = L"已保留的软件";

class CDetailsFromThePageTest : public CHostedPageTest {
 protected:
  // Lays the sample out before the page opens, since the scan builds its tiles from what it finds
  // there. A fatal failure here skips the test body, so each test may take the scan result as
  // given.
  void SetUp() override {
    LayOutRoadSample();
    OpenPage();
    ASSERT_TRUE(m_user.Scan());
  }

  // Clicks the tile by its name and waits for an element that belongs to the expected dialog. A
  // failed ASSERT leaves this helper alone: the calling test goes on.
  void OpenTile(const std::wstring& name, vistrel::ElementId dialogElement) {
    ASSERT_TRUE(m_driver.Click(m_driver.FindByText(PageId::TileName, name).Get()));
    ASSERT_TRUE(m_driver.WaitUntilShown(dialogElement));
  }
  // Takes whichever button ends the dialog, such as the keep or the uninstall button. It waits for
  // the host to be the front window again, because a click on a tile would otherwise come while
  // the dialog still stands over the page.
  void CloseWith(vistrel::ElementId button) {
    ASSERT_TRUE(m_driver.Click(button));
    ASSERT_TRUE(m_driver.WaitUntil([this] { return m_driver.FrontWindow() == Host().Handle(); }));
  }
  static bool IsInstalled(const std::wstring& program) { return win::FolderExists(sample::ProgramFolder(program)); }

  CCleanPageUser m_user{m_driver};
};

TEST_F(CDetailsFromThePageTest, TheTileAndTheTotalsFollowTheScanDetailDialog) {
  OpenTile(L"Temp", ScanDetailId::Title);
  // The sample has 2042 bytes of junk, 2000 of them ticked, and "Temp" is 1000 of those. Unticking
  // it leaves 1000 selected, shown as 1.0KB, and the found size as it was.
  m_driver.Click(ScanDetailId::RowCheck);
  EXPECT_EQ(m_user.TileBox(L"Temp")->Check(), vistrel::kUnchecked);
  EXPECT_EQ(m_driver.Text(PageId::Title), L"共发现2.0KB垃圾，已选中1.0KB");

  // The row's own link cleans it although its box is unticked. The found size falls from 2042 to
  // 1042 bytes, shown as 1.0KB, and the selected size stays, since "Temp" had already left it.
  m_driver.Click(ScanDetailId::RowCleanLink);
  ASSERT_TRUE(m_driver.WaitUntilShown(ScanDetailId::DoneText));
  CloseWith(ScanDetailId::CloseButton);
  m_driver.Screenshot(L"page-after-detail-clean");
  EXPECT_EQ(CountJunkFiles(L"temp"), 0);
  EXPECT_EQ(CountJunkFiles(L"chat_log"), 1);
  EXPECT_EQ(m_driver.Text(PageId::Title), L"共发现1.0KB垃圾，已选中1.0KB");
}

// The host may end the page while a dialog stands over it; clicks in a dialog that stayed would reach a freed panel.
TEST_F(CDetailsFromThePageTest, ADetailDialogEndsWithThePageAndThePageComesBackWhole) {
  OpenTile(L"Temp", ScanDetailId::Title);
  ClosePage();
  ASSERT_TRUE(m_driver.WaitUntil([this] { return !m_driver.IsInModalLoop(); }));
  EXPECT_FALSE(m_driver.IsShown(ScanDetailId::Title));

  // The sample is not laid out again: the new page scans what the first one left, so a whole
  // "Temp" tile also shows that the ended dialog cleaned nothing.
  OpenPage();
  ASSERT_TRUE(m_user.Scan());
  OpenTile(L"Temp", ScanDetailId::Title);
  // Two clicks bring the row back to ticked, so the tile must end checked, as the scan left it.
  m_driver.Click(ScanDetailId::RowCheck);
  m_driver.Click(ScanDetailId::RowCheck);
  CloseWith(ScanDetailId::CloseButton);
  EXPECT_EQ(m_user.TileBox(L"Temp")->Check(), vistrel::kChecked);
}

// The restart prompt of an uninstall outlives the page and still restarts, as the clean result's does, and it stays
// modal over the host rather than over a dialog that went with the page. Pins a departure: the prompt moves to the
// host, and the one dialog open is no longer that dialog.
TEST_F(CDetailsFromThePageTest, ARestartPromptOverADialogStaysModalOverTheHostWhenThePageEnds) {
  OpenTile(L"Rogue", SoftDetailId::Name);
  ASSERT_TRUE(m_driver.Click(SoftDetailId::UninstallButton));
  ASSERT_TRUE(m_driver.WaitUntilShown(RebootId::Later));
  ClosePage();
  m_driver.Settle();
  m_driver.Screenshot(L"restart-prompt-after-the-page");

  // The page has gone, so the prompt is looked up from its own window instead. Being modal over
  // the host shows in two things: the host owns the prompt, and it is disabled while the prompt
  // stands.
  const HWND prompt = m_driver.FrontWindow();
  EXPECT_TRUE(m_driver.IsShown(RebootId::Later, m_driver.RootOf(prompt).Get()));
  EXPECT_EQ(GetWindow(prompt, GW_OWNER), Host().Handle());
  EXPECT_FALSE(IsWindowEnabled(Host().Handle()));
  EXPECT_FALSE(m_driver.IsShown(SoftDetailId::Name));

  OpenPage();
  // Cleared just before the answer, so that the one restart counted below can come from this click
  // alone.
  kit::Journal::Clear();
  ASSERT_TRUE(m_driver.Click(RebootId::Now));
  // Both must hold before the test goes on: a host that is still disabled would take no mouse
  // input for the scan that follows.
  ASSERT_TRUE(m_driver.WaitUntil([this] { return !m_driver.IsInModalLoop() && IsWindowEnabled(Host().Handle()); }));
  EXPECT_THAT(kit::Journal::Read(L"restart"), SizeIs(1));
  ASSERT_TRUE(m_user.Scan());
  OpenTile(L"Game", SoftDetailId::Name);
  CloseWith(SoftDetailId::CloseButton);
  EXPECT_FALSE(IsInstalled(L"rogue"));
}

TEST_F(CDetailsFromThePageTest, AKeptProgramIsTakenBackOrUninstalledFromItsDialog) {
  for (const wchar_t* program : {L"Rogue", L"Game"}) {
    OpenTile(program, SoftDetailId::Name);
    CloseWith(SoftDetailId::KeepButton);
    EXPECT_THAT(m_user.Texts(PageId::TileName), Not(Contains(program)));
  }

  OpenTile(kKeptTile, IgnoreSoftId::Title);
  // Each row repeats the same element ids, so the click is bounded to the row, the parent of the
  // name found. The page behind the open dialog follows at once: "Rogue" counts as the one program
  // to clean again.
  m_driver.Click(IgnoreSoftId::RowRestore, m_driver.FindByText(IgnoreSoftId::RowName, L"Rogue")->Parent().Get());
  EXPECT_THAT(m_driver.Text(PageId::Description), HasSubstr(L"1款软件"));
  // With "Rogue" taken back, "Game" is the one row left, so the box needs no row to bound it.
  // Uninstalling it empties the list, and the dialog then ends without its close button.
  m_driver.Click(IgnoreSoftId::RowCheck);
  CloseWith(IgnoreSoftId::UninstallButton);
  m_driver.Screenshot(L"page-after-kept-programs");

  EXPECT_EQ(m_user.TileBox(L"Rogue")->Check(), vistrel::kChecked);
  EXPECT_TRUE(IsInstalled(L"rogue"));
  EXPECT_FALSE(IsInstalled(L"game"));
}

TEST_F(CDetailsFromThePageTest, TheOneKeyCleanSparesAKeptProgramThatWasTicked) {
  OpenTile(L"Game", SoftDetailId::Name);
  CloseWith(SoftDetailId::KeepButton);
  OpenTile(kKeptTile, IgnoreSoftId::Title);
  // The tick belongs to the kept programs' dialog, and closing that dialog without uninstalling
  // must not carry it into the page's own clean.
  m_driver.Click(IgnoreSoftId::RowCheck);
  CloseWith(IgnoreSoftId::CloseButton);

  m_driver.Click(PageId::CleanButton);
  ASSERT_TRUE(m_driver.WaitUntilShown(RiskId::LeaveOut));
  m_driver.Click(RiskId::CleanAll);
  // "Rogue" asks for a restart once it is removed, and the clean result comes after that prompt is
  // answered.
  m_driver.Click(RebootId::Later);
  ASSERT_TRUE(m_user.WaitForCleanResult());
  EXPECT_FALSE(IsInstalled(L"rogue"));
  EXPECT_TRUE(IsInstalled(L"game"));
}

// The road's plug-ins and two that the user trusts, one of them held by the file manager.
class CTrustedFromThePageTest : public CDetailsFromThePageTest {
 protected:
  // Repeats the base's steps instead of calling them, because the two plug-ins must be in the
  // sample after it is laid out and before the page scans it.
  void SetUp() override {
    LayOutRoadSample();
    using enum PluginCleanType;
    sample::AddPlugin({.id = L"clipper", .title = L"网页剪藏", .cleanType = Optional, .trusted = true});
    sample::AddPlugin({.id = L"drive",
                       .title = L"网盘菜单",
                       .cleanType = Optional,
                       .trusted = true,
                       .heldBy = kPluginHeldByExplorer});
    OpenPage();
    ASSERT_TRUE(m_user.Scan());
  }
  // The status element has the same id in each tile, so it is read within the parent of the tile's
  // name.
  std::wstring TileStatus(const std::wstring& name) const {
    constexpr vistrel::ElementId kTileStatus = 6312;
    return m_driver.Text(kTileStatus, m_driver.FindByText(PageId::TileName, name)->Parent().Get());
  }
  void ClickInRow(TrustPluginId id, const std::wstring& name) {
    const Isite::Ptr row = m_driver.FindByText(TrustPluginId::RowName, name)->Parent();
    ASSERT_TRUE(m_driver.Click(id, row.Get()));
  }
};

TEST_F(CTrustedFromThePageTest, TheTrustedTileLetsThePluginsBeUntrustedOrCleaned) {
  // Both added plug-ins are of the optional type, yet trust puts them under "Trusted". Untrusting
  // "clipper" therefore moves it to "Optional", 1 + 1 = 2, while cleaning "drive" takes it off the
  // machine.
  EXPECT_EQ(TileStatus(L"Trusted"), L"2个");
  EXPECT_EQ(TileStatus(L"Optional"), L"1个");
  OpenTile(L"Trusted", TrustPluginId::Title);
  EXPECT_EQ(m_driver.Text(TrustPluginId::Title), L"已信任的插件：2 个");

  ClickInRow(TrustPluginId::RowUntrustLink, L"网页剪藏");
  ClickInRow(TrustPluginId::RowCleanLink, L"网盘菜单");
  // "drive" is held by the file manager, so its clean waits for this answer on the dialog's bar.
  // The empty notice comes once both rows have gone.
  ASSERT_TRUE(m_driver.Click(TrustPluginId::BarCloseAndClean));
  ASSERT_TRUE(m_driver.WaitUntilShown(TrustPluginId::EmptyNotice));
  m_driver.Screenshot(L"page-trusted-dialog-empty");
  CloseWith(TrustPluginId::CloseButton);
  m_driver.Screenshot(L"page-after-trusted-dialog");

  EXPECT_FALSE(sample::IsPluginInstalled(L"drive"));
  EXPECT_TRUE(sample::IsPluginInstalled(L"clipper"));
  EXPECT_EQ(TileStatus(L"Trusted"), L"无插件");
  EXPECT_EQ(TileStatus(L"Optional"), L"2个");
}

TEST_F(CDetailsFromThePageTest, APluginGroupIsTrustedAndCleanedFromItsDialog) {
  OpenTile(L"Optional", PluginDetailId::Title);
  m_driver.Screenshot(L"page-plugin-detail");
  // "Optional" holds one plug-in, so trusting it empties the dialog. Its tile then leaves the
  // page, unlike the "Trusted" tile, which stays and says that it has no plug-ins.
  m_driver.Click(PluginDetailId::RowTrustLink);
  ASSERT_TRUE(m_driver.WaitUntilShown(PluginDetailId::EmptyNotice));
  CloseWith(PluginDetailId::CloseButton);
  EXPECT_THAT(m_user.Texts(PageId::TileName), Not(Contains(L"Optional")));

  OpenTile(L"Unwanted", PluginDetailId::Title);
  m_driver.Click(PluginDetailId::RowCleanLink);
  ASSERT_TRUE(m_driver.WaitUntilShown(PluginDetailId::DoneText));
  CloseWith(PluginDetailId::CloseButton);
  m_driver.Screenshot(L"page-after-plugin-clean");
  EXPECT_FALSE(sample::IsPluginInstalled(L"bar"));
  // "helper" was trusted and not cleaned, so it must still be installed, while "bar" is gone.
  EXPECT_TRUE(sample::IsPluginInstalled(L"helper"));
  EXPECT_THAT(m_user.Texts(PageId::TileName), Not(Contains(L"Unwanted")));
}

}  // namespace
}  // namespace tidex::test
