// What one-key clean removes comes back through the recovery centre's pages, on the road sample.
#include <gmock/gmock.h>

#include "kit/Journal.h"
#include "recovery/restore/CleanSoftHistoryUIPage.h"
#include "recovery/restore/RegRestoreWnd.h"
#include "recovery/restore/RestoreTestSupport.h"
#include "sample/Programs.h"
#include "sample/Traces.h"
#include "support/MessagePump.h"
#include "support/RoadSample.h"
#include "support/TestEngine.h"
#include "support/ThemeEnvironment.h"
#include "support/WindowDriver.h"
#include "win/Files.h"

namespace tidex::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CRecoveryCircleTest : public CThemedTest {
 protected:
  void SetUp() override {
    CThemedTest::SetUp();
    LayOutRoadSample();
    ClearRegistryBackups();
    ClearCleanLog();
  }

  CWindowDriver m_driver;
};

TEST_F(CRecoveryCircleTest, ACleanedRegistryLeftoverComesBackThroughTheEditor) {
  const CStandInRegistryEditor editor;
  {
    const CTestEngine engine;
    engine.Scan();
    engine.Clean({engine.Find(L"dlls")});
  }
  ASSERT_EQ(sample::CountTraceEntries(L"dlls"), 0);

  CRegRestoreWnd page;
  ASSERT_TRUE(OpenRecoveryPage(page, m_driver, 1));
  EXPECT_EQ(m_driver.FindAll(CRegRestoreWnd::Id::RowDayLabel).size(), 1u) << "cleaned today";
  m_driver.Click(CRegRestoreWnd::Id::RowRestore);
  EXPECT_THAT(editor.WaitForStarts(), ElementsAre(L"regedit.exe \"" + GetRestoreScriptPath() + L'"'));
  const std::string script = win::ReadWholeFile(GetRestoreScriptPath()).value_or("");
  EXPECT_THAT(std::wstring(reinterpret_cast<const wchar_t*>(script.data()), script.size() / 2),
              HasSubstr(L"Windows Registry Editor Version 5.00"));

  ASSERT_TRUE(PumpUntil([] { return sample::CountTraceEntries(L"dlls") == 2; })) << "the editor imported the script";
  const CTestEngine engine;
  engine.Scan();
  EXPECT_EQ(engine.Find(L"dlls")->GetCount(), 2) << "the next scan finds the leftover again";
}

TEST_F(CRecoveryCircleTest, AnUninstalledProgramIsInTheHistoryWithItsLink) {
  {
    const CTestEngine engine;
    engine.Scan();
    IItem* const game = engine.Find(L"soft_game");
    ASSERT_NE(game, nullptr);
    game->SetCheck(TRUE, FALSE);
    engine.CleanSelection({game});
  }
  ASSERT_FALSE(win::FolderExists(sample::ProgramFolder(L"game")));

  CCleanSoftHistoryUIPage page;
  ASSERT_TRUE(OpenRecoveryPage(page, m_driver, 1));
  EXPECT_EQ(m_driver.Text(CCleanSoftHistoryUIPage::Id::RowName), L"Game");
  m_driver.Screenshot(L"uninstall-history-sample");
  kit::Journal::Clear();
  m_driver.Click(CCleanSoftHistoryUIPage::Id::RowLink);
  ASSERT_TRUE(PumpUntil([] { return !kit::Journal::Read(L"start-program").empty(); }));
  EXPECT_THAT(kit::Journal::Read(L"start-program"), ElementsAre(HasSubstr(L"Pakhub.exe /DOWNLOADSOFT=")));
}

}  // namespace
}  // namespace tidex::test
