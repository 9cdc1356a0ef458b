// The host ends the page while a window of ours stands over it, as a suite does when it exits from its tray, when
// Windows ends the session or when it switches modules. The page goes from the test's side while the window's modal
// loop is on the stack; each window then closes or goes on working, and nothing touches what the page freed.
#include <gmock/gmock.h>

#include <chrono>
#include <functional>

#include "kit/Journal.h"
#include "kit/PluginStore.h"
#include "module/PageElementId.h"
#include "module/ZelkTidexUIPage.h"
#include "recovery/pluginrestore/PluginRestoreWnd.h"
#include "sample/Plugins.h"
#include "skinbridge/MessageBoxIds.h"
#include "support/CleanPageUser.h"
#include "support/RemovedPlugins.h"
#include "support/RoadSample.h"
#include "support/SharedHost.h"

namespace tidex::test {
namespace {

using namespace testing;
using PluginRestoreId = CPluginRestoreWnd::Id;
enum class SettingsId : WORD { Switch = 6134, Cancel = 6133 };

class CPageEndTest : public Test {
 protected:
  void TearDown() override {
    if (m_page) m_page->Close();
  }

  void OpenPage() {
    m_page = std::make_unique<CZelkTidexUIPage>();
    ASSERT_TRUE(m_page->StartUp(SharedHost().Engine(), SharedHost().PageSite(), nullptr));
  }
  // As the host does: Close, then Destroy.
  void EndPage() {
    m_page->Close();
    m_page.reset();
  }
  // The modal loops that ended with the page have returned, and the host takes the user's input again.
  bool WaitUntilThePageIsFree() {
    return m_driver.WaitUntil([this] { return !m_driver.IsInModalLoop() && IsWindowEnabled(Host()); });
  }
  static HWND Host() { return SharedHost().Handle(); }

  // The road sample, scanned, with the clean asked for.
  void AskToClean() {
    LayOutRoadSample();
    OpenPage();
    ASSERT_TRUE(m_user.Scan());
    ASSERT_TRUE(m_driver.Click(PageId::CleanButton));
    ASSERT_TRUE(m_driver.WaitUntilShown(RiskId::LeaveOut));
  }

  // The recovery centre over the page, on its plug-in tab, with the quarantine holding these.
  void OpenRecoveryCentreWith(const std::vector<sample::Plugin>& plugins) {
    ResetToEmptyPluginSample();
    int64_t time = 0;
    for (const sample::Plugin& plugin : plugins) ASSERT_NO_FATAL_FAILURE(RemovePlugin(plugin, ++time));
    OpenPage();
    ASSERT_TRUE(m_driver.Click(PageElementId::RecoveryText));
    ASSERT_TRUE(m_driver.WaitUntilShown(PluginRestoreId::RowDelete));
  }

  std::unique_ptr<CZelkTidexUIPage> m_page;
  CWindowDriver m_driver;
  CCleanPageUser m_user{m_driver};
};

// A question about the page's findings has nothing left to ask about: it ends as called off, and the code after it
// sees that its object is gone.
TEST_F(CPageEndTest, AQuestionAboutTheFindingsEndsWithThePage) {
  const struct {
    const char* name;
    std::function<void()> open;
    vistrel::ElementId shown;
  } questions[] = {
      {"risk", [this] { AskToClean(); }, RiskId::LeaveOut},
      {"plug-in group",
       [this] {
         LayOutRoadSample();
         OpenPage();
         ASSERT_TRUE(m_user.Scan());
         ASSERT_TRUE(m_driver.Click(m_user.TileBox(L"Optional").Get()));
       },
       PluginConfirmId::Confirm},
  };
  for (const auto& [name, open, shown] : questions) {
    SCOPED_TRACE(name);
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(m_driver.WaitUntilShown(shown));
    EndPage();
    EXPECT_TRUE(WaitUntilThePageIsFree());
    EXPECT_FALSE(m_driver.IsShown(shown));
    EXPECT_EQ(CountJunkFiles(L"temp"), 2);
  }
}

// The restart prompt and the settings window hold nothing of the page: they stay, and work to their end.
TEST_F(CPageEndTest, WindowsThatHoldNothingOfThePageGoOnWithoutIt) {
  const struct {
    const char* name;
    std::function<void()> open;
    vistrel::ElementId shown;
    vistrel::ElementId answer;
    size_t restarts;
  } windows[] = {
      {"restart prompt",
       [this] {
         AskToClean();
         ASSERT_TRUE(m_driver.Click(RiskId::CleanAll));
       },
       RebootId::Later, RebootId::Now, 1},
      {"settings",
       [this] {
         LayOutRoadSample();
         OpenPage();
         ASSERT_TRUE(m_driver.Click(PageElementId::AutoCleanText));
       },
       SettingsId::Switch, SettingsId::Cancel, 0},
  };
  for (const auto& [name, open, shown, answer, restarts] : windows) {
    SCOPED_TRACE(name);
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(m_driver.WaitUntilShown(shown));
    EndPage();
    m_driver.Settle();
    ASSERT_TRUE(m_driver.IsShown(shown));
    kit::Journal::Clear();
    ASSERT_TRUE(m_driver.Click(answer));
    EXPECT_TRUE(WaitUntilThePageIsFree());
    EXPECT_THAT(kit::Journal::Read(L"restart"), SizeIs(restarts));
  }
}

// The centre goes with the page, and its open message box with it; the code after the box sees that its page is gone.
TEST_F(CPageEndTest, TheRecoveryCentresMessageBoxGoesWithThePage) {
  const std::wstring failing = std::to_wstring(static_cast<uint32_t>(E_FAIL));
  ASSERT_NO_FATAL_FAILURE(OpenRecoveryCentreWith({{.id = L"failing", .attributes = {{L"RestoreAnswer", failing}}}}));
  ASSERT_TRUE(m_driver.Click(PluginRestoreId::RowCheck));
  ASSERT_TRUE(m_driver.Click(PluginRestoreId::RestoreSelected));
  EXPECT_THAT(m_driver.WaitForMessageBox(), HasSubstr(L"failing"));
  EndPage();
  EXPECT_TRUE(WaitUntilThePageIsFree());
  EXPECT_FALSE(m_driver.IsShown(skinbridge::MessageBoxId::Text));
  EXPECT_EQ(kit::CPluginArchive::Quarantine().List().size(), 1u);
}

// The loader's worker waits for the answer to its question: the page's end declines it at once.
TEST_F(CPageEndTest, ARestoreThatAsksIsDeclinedWhenThePageGoes) {
  ASSERT_NO_FATAL_FAILURE(OpenRecoveryCentreWith({{.id = L"asks", .attributes = {{L"6661", L"4"}, {L"6662", L"q"}}}}));
  ASSERT_TRUE(m_driver.Click(PluginRestoreId::RowRestore));
  EXPECT_EQ(m_driver.WaitForMessageBox(), L"q");
  const auto start = std::chrono::steady_clock::now();
  EndPage();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(WaitUntilThePageIsFree());
  EXPECT_FALSE(sample::IsPluginInstalled(L"asks"));
  EXPECT_EQ(kit::CPluginArchive::Quarantine().List().size(), 1u);
}

}  // namespace
}  // namespace tidex::test
