#include "recovery/classic/ClassicCleanDlg.h"

#include "kit/Journal.h"
#include "kit/StandInOptions.h"
#include "recovery/ClickNames.h"
#include "support/ThemeEnvironment.h"
#include "support/WindowDriver.h"

namespace tidex {
namespace {

using Id = CClassicCleanDlg::Id;
using testing::ElementsAre;
using testing::IsEmpty;

// The text that each stand-in page shows.
constexpr ElementId kPageTitle{910};

class CMainPage final : public IMainDlgCallback {
 public:
  void SwitchPanel(PanelId) override {}
  void Notify(PageNotice, int) override {}
  CTopPanel* GetTopPanel() override { return nullptr; }
  IPanel* GetPanel(PanelId) override { return nullptr; }
  CElement GetRootSite() override { return {}; }
  IHostEventSink* GetHostEventSink() override { return &test::SharedHost(); }
  PanelId GetCurrentPanelId() override { return PanelId::None; }
  bool IsPageShown() override { return true; }
};

HWND FindSweeperWindow(HWND parent) {
  HWND found = nullptr;
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM result) CALLBACK -> BOOL {
        wchar_t text[16] = {};
        GetWindowTextW(child, text, std::size(text));
        if (std::wstring_view(text) != L"Sysbroom") return TRUE;
        *reinterpret_cast<HWND*>(result) = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

class CClassicCleanDlgTest : public test::CThemedTest {
 protected:
  void SetUp() override {
    CThemedTest::SetUp();
    kit::Journal::Clear();
    kit::StandInOptions::Clear();
  }
  void TearDown() override {
    kit::StandInOptions::Clear();
    CThemedTest::TearDown();
  }

  [[nodiscard]] bool WaitForPage(const wchar_t* title) { return m_driver.WaitForText(kPageTitle, title); }

  CMainPage m_page;
  CWindowDriver m_driver;
};

// One window for the whole program: its sweeper page is made once in a process.
TEST_F(CClassicCleanDlgTest, HostsTheThreePagesOfTheSuiteUnderItsTabs) {
  CClassicCleanDlg window;
  window.SetMainPage(&m_page);
  window.Show();
  ASSERT_TRUE(m_driver.WaitUntilShown(Id::SweeperTab));
  EXPECT_EQ(GetWindow(window.Handle(), GW_OWNER), nullptr);
  EXPECT_THAT(test::ClickNames(L"Classic"), ElementsAre(L"ClassicSweeper"));
  // The sweeper's page is a child window of its own, which comes shortly after.
  ASSERT_TRUE(m_driver.WaitUntil([&] { return IsWindowVisible(FindSweeperWindow(window.Handle())); }));
  m_driver.Screenshot(L"classic-clean");

  ASSERT_TRUE(m_driver.Click(Id::SoftTab));
  ASSERT_TRUE(WaitForPage(L"软件清理"));
  EXPECT_FALSE(IsWindowVisible(FindSweeperWindow(window.Handle())));
  ASSERT_TRUE(m_driver.Click(Id::PluginTab));
  ASSERT_TRUE(WaitForPage(L"插件清理"));
  ASSERT_TRUE(m_driver.Click(Id::SoftTab));
  EXPECT_THAT(test::ClickNames(L"Classic"),
              ElementsAre(L"ClassicSweeper", L"ClassicCleanSoft", L"ClassicPlugin", L"ClassicCleanSoft"));
  EXPECT_THAT(kit::Journal::Read(L"classic-page"),
              ElementsAre(L"Sysbroom init", L"Sysbroom create", L"Appsweep create", L"Appsweep show", L"Navmend create",
                          L"Navmend show", L"Appsweep show"));

  // Closing keeps the window and its pages; showing it again makes nothing anew.
  kit::Journal::Clear();
  SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindowVisible(window.Handle()));
  window.Show();
  EXPECT_TRUE(IsWindowVisible(window.Handle()));
  ASSERT_TRUE(WaitForPage(L"软件清理"));
  EXPECT_THAT(test::ClickNames(L"Classic"), IsEmpty());
  EXPECT_THAT(kit::Journal::Read(L"classic-page"), IsEmpty());
}

// Pins a mend: a failed page keeps the other tabs working.
TEST_F(CClassicCleanDlgTest, APageThatIsNotMadeLeavesItsTabEmptyAndTheOthersWorking) {
  kit::StandInOptions::Set(L"Appsweep", L"NoPage", L"1");
  CClassicCleanDlg window;
  window.SetMainPage(&m_page);
  window.Show();
  ASSERT_TRUE(m_driver.Click(Id::SoftTab));
  EXPECT_FALSE(m_driver.IsShown(kPageTitle));
  ASSERT_TRUE(m_driver.Click(Id::PluginTab));
  ASSERT_TRUE(WaitForPage(L"插件清理"));
  ASSERT_TRUE(m_driver.Click(Id::SoftTab));
  EXPECT_FALSE(m_driver.IsShown(kPageTitle));
  EXPECT_THAT(kit::Journal::Read(L"classic-page"), testing::Contains(L"Appsweep create").Times(1));
}

}  // namespace
}  // namespace tidex
