// A process in which the automatic clean's settings object set the UI engine up, with no host engine, before any page:
// the page then finds the set-up done, and every question that a window of the library asks must still be asked. The
// library keeps its set-up for the process, so the case runs in a process of its own, which reports its failures
// through its exit code; the questions it saw are in the journal.
#include <tidex/AutoCleanSettingWnd.h>
#include <tidex/Exports.h>

#include <cstdlib>

#include "kit/EngineObjects.h"
#include "kit/Journal.h"
#include "module/PageElementId.h"
#include "support/CleanPageUser.h"
#include "support/HostedPageTest.h"
#include "support/RemovedPlugins.h"
#include "support/RoadSample.h"
#include "support/ScopedFile.h"
#include "win/Module.h"

namespace tidex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class SettingsId : WORD { Switch = 6134, Cancel = 6133 };
enum class PluginRestoreId : WORD { RowCheck = 61236, RowDelete = 61242, DeleteSelected = 61246 };

constexpr wchar_t kMissingCleanProgram[] = L"自动清理已经被破坏，请重新下载。";
constexpr wchar_t kUninstallQuestion[] = L"确定要卸载“Game”吗？";
constexpr wchar_t kDeleteOneQuestion[] = L"确定要删除吗？彻底删除文件后将不能被恢复！";
constexpr wchar_t kDeleteSelectedQuestion[] = L"确定要删除选定的项目吗？彻底删除后文件将不能被恢复！";

class CSetUpByTheSettingsTest : public test::CHostedPageTest {
 protected:
  void AnswerEveryQuestionThenEnd() {
    test::LayOutRoadSample();
    test::RemovePlugin({.id = L"gone"}, 0);
    SwitchTheAutomaticCleanOnWithoutItsProgram();
    OpenPage();
    TickAProgramToUninstall();
    DeleteARemovedPlugin();
    ClosePage();
    std::_Exit(HasFailure() ? 1 : 0);
  }

 private:
  void SwitchTheAutomaticCleanOnWithoutItsProgram() {
    const test::CScopedFile noProgram(L"Sweeper\\Timbrush.exe", std::nullopt);
    const auto createInterface =
        win::GetExport<TidexCreateInterfaceFn>(kit::LoadSuiteModule(L"Tidex\\ZelkTidex.dll"), "CreateInterface");
    ASSERT_NE(createInterface, nullptr);
    IAutoCleanSettingWnd* settings = nullptr;
    ASSERT_EQ(createInterface(IID_PPV_ARGS(&settings)), S_OK);
    settings->Initialize(0, 0);

    m_driver.Start([settings] { settings->ShowSettingWnd(Host().Handle(), 0, 0, 0, 0, 0); });
    ASSERT_TRUE(m_driver.WaitUntilShown(SettingsId::Switch));
    const HWND window = m_driver.FrontWindow();
    m_driver.Start([this] { m_driver.Click(SettingsId::Switch); });
    EXPECT_EQ(m_driver.WaitForMessageBox(), kMissingCleanProgram);
    m_driver.AnswerMessageBox(IDOK);
    ASSERT_TRUE(m_driver.Click(SettingsId::Cancel));
    ASSERT_TRUE(m_driver.WaitUntil([window] { return !IsWindow(window); }));
    settings->Release();
  }

  void TickAProgramToUninstall() {
    test::CCleanPageUser user(m_driver);
    ASSERT_TRUE(user.Scan());
    m_driver.Click(user.TileBox(L"Game").Get());
    EXPECT_EQ(m_driver.WaitForMessageBox(), kUninstallQuestion);
    m_driver.AnswerMessageBox(IDCANCEL);
  }

  void DeleteARemovedPlugin() {
    ASSERT_TRUE(m_driver.Click(PageElementId::RecoveryText));
    ASSERT_TRUE(m_driver.WaitUntilShown(PluginRestoreId::RowDelete));
    m_driver.Click(PluginRestoreId::RowDelete);
    EXPECT_EQ(m_driver.WaitForMessageBox(), kDeleteOneQuestion);
    m_driver.AnswerMessageBox(IDCANCEL);

    m_driver.Click(PluginRestoreId::RowCheck);
    m_driver.Click(PluginRestoreId::DeleteSelected);
    EXPECT_EQ(m_driver.WaitForMessageBox(), kDeleteSelectedQuestion);
    m_driver.AnswerMessageBox(IDCANCEL);
  }
};

// Pins a mend: the message boxes are kept from a set-up without a host engine.
TEST_F(CSetUpByTheSettingsTest, EveryQuestionIsAsked) {
  EXPECT_EXIT(AnswerEveryQuestionThenEnd(), testing::ExitedWithCode(0), "");

  EXPECT_THAT(kit::Journal::Read(L"message-box"),
              ElementsAre(HasSubstr(kMissingCleanProgram), HasSubstr(kUninstallQuestion), HasSubstr(kDeleteOneQuestion),
                          HasSubstr(kDeleteSelectedQuestion)));
}

}  // namespace
}  // namespace tidex
