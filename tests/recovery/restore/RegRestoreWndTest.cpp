#include "recovery/restore/RegRestoreWnd.h"

#include <gmock/gmock.h>
#include <suite/Markwipe.h>

#include "recovery/restore/RestoreTestSupport.h"
#include "support/MessagePump.h"
#include "support/ThemeEnvironment.h"
#include "support/WindowDriver.h"
#include "win/Files.h"
#include "win/Handles.h"

namespace tidex::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Id = CRegRestoreWnd::Id;

class CRegRestoreWndTest : public CRecoveryListPageTest<CRegRestoreWnd> {
 protected:
  void SetUp() override {
    CRecoveryListPageTest::SetUp();
    m_folder = ClearRegistryBackups();
  }

  void AddBackups(int count) {
    for (int number = 1; number <= count; ++number) {
      WriteRegistryBackup(std::to_wstring(number) + L".reg", L"script", markwipe::kRegistryBackupSeed);
    }
  }

  void Create() {
    const CElement site(SharedHost().PageSite());
    ASSERT_TRUE(m_page->Create(site, site.Rect()));
    m_page->Root().Show();
  }

  size_t BackupCount() const { return win::FindFiles(m_folder + L"*.reg").size(); }

  std::wstring m_folder;
};

TEST_F(CRegRestoreWndTest, ListsTodaysBackupsWithTheirSum) {
  AddBackups(2);
  Open(2);
  SYSTEMTIME now{};
  GetLocalTime(&now);
  const std::wstring today = std::to_wstring(now.wYear) + L"年";
  EXPECT_THAT(m_driver.Text(Id::RowDate), StartsWith(today));
  EXPECT_EQ(m_driver.FindAll(Id::RowDayLabel).size(), 2u);
  EXPECT_EQ(m_driver.Text(Id::Summary), L"共有 2 个注册表备份，占用 0.1KB。还原后，清理掉的注册表项会回到原处");
  EXPECT_EQ(SelectAll(), BoxState::Unchecked);
  EXPECT_TRUE(m_driver.IsEnabled(Id::SelectAll));
  EXPECT_FALSE(m_driver.IsEnabled(Id::DeleteSelected));
  m_driver.Screenshot(L"registry-restore");
}

TEST_F(CRegRestoreWndTest, AnEmptyFolderGivesAnEmptyPage) {
  Open(0);
  EXPECT_EQ(m_driver.Text(Id::Summary), L"共有 0 个注册表备份，占用 0.0KB。还原后，清理掉的注册表项会回到原处");
  EXPECT_FALSE(m_driver.IsEnabled(Id::SelectAll));
  EXPECT_FALSE(m_driver.IsEnabled(Id::DeleteSelected));
}

TEST_F(CRegRestoreWndTest, SelectAllFollowsTheRowsAndTogglesThem) {
  AddBackups(3);
  Open(3);
  m_driver.Click(Box(1).Get());
  EXPECT_EQ(SelectAll(), BoxState::Partly);
  EXPECT_TRUE(m_driver.IsEnabled(Id::DeleteSelected));
  m_driver.Screenshot(L"registry-restore-partly");

  m_driver.Click(Id::SelectAll);
  for (size_t row = 0; row < 3; ++row) EXPECT_TRUE(Box(row).IsChecked()) << row;
  EXPECT_EQ(SelectAll(), BoxState::Checked);

  m_driver.Click(Id::SelectAll);
  for (size_t row = 0; row < 3; ++row) EXPECT_FALSE(Box(row).IsChecked()) << row;
  EXPECT_EQ(SelectAll(), BoxState::Unchecked);
  EXPECT_FALSE(m_driver.IsEnabled(Id::DeleteSelected));
}

// The end of the main page frees the centre's pages under their questions. Here the box outlives the page and is
// answered after it: nothing is deleted, and nothing after the box touches the page.
TEST_F(CRegRestoreWndTest, APageThatGoesUnderItsQuestionDeletesNothing) {
  for (const Id button : {Id::RowDelete, Id::DeleteSelected}) {
    SCOPED_TRACE(static_cast<int>(button));
    m_page = std::make_unique<CRegRestoreWnd>();
    AddBackups(1);
    Open(1);
    m_driver.Click(Box(0).Get());
    m_driver.Click(button);
    m_driver.WaitForMessageBox();
    m_page.reset();
    m_driver.AnswerMessageBox(IDOK);
    EXPECT_TRUE(m_driver.WaitUntil([this] { return !m_driver.IsInModalLoop(); }));
    EXPECT_EQ(BackupCount(), 1u);
  }
}

// Pins a mend: a failed delete keeps its row and the total.
TEST_F(CRegRestoreWndTest, DeletesOnlyWhatTheUserConfirmedAndCouldBeDeleted) {
  AddBackups(2);
  Open(2);
  m_driver.Click(Id::RowDelete);
  EXPECT_EQ(m_driver.WaitForMessageBox(), L"是否要删除还原点？");
  m_driver.AnswerMessageBox(IDCANCEL);
  EXPECT_EQ(m_page->RowCount(), 2u);
  EXPECT_EQ(BackupCount(), 2u);

  m_driver.Click(Id::RowDelete);
  m_driver.WaitForMessageBox();
  m_driver.AnswerMessageBox(IDOK);
  ASSERT_TRUE(m_driver.WaitUntil([&] { return m_page->RowCount() == 1; }));
  EXPECT_EQ(BackupCount(), 1u);
  EXPECT_THAT(m_driver.Text(Id::Summary), StartsWith(L"共有 1 个"));

  // A backup that another program holds stays, and so does its row.
  m_driver.Click(Box(0).Get());
  const std::wstring last = m_folder + win::FindFiles(m_folder + L"*.reg").at(0).cFileName;
  {
    const win::UniqueHandle held(
        CreateFileW(last.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    m_driver.Click(Id::DeleteSelected);
    EXPECT_EQ(m_driver.WaitForMessageBox(), L"是否要删除选定的还原点？");
    m_driver.AnswerMessageBox(IDOK);
    m_driver.Settle();
    EXPECT_EQ(m_page->RowCount(), 1u);
    EXPECT_TRUE(win::FileExists(last));
  }

  m_driver.Click(Id::DeleteSelected);
  m_driver.WaitForMessageBox();
  m_driver.AnswerMessageBox(IDOK);
  ASSERT_TRUE(m_driver.WaitUntil([&] { return m_page->RowCount() == 0; }));
  EXPECT_EQ(BackupCount(), 0u);
  EXPECT_FALSE(m_driver.IsEnabled(Id::SelectAll));
  EXPECT_EQ(SelectAll(), BoxState::Unchecked);
  EXPECT_FALSE(m_driver.IsEnabled(Id::DeleteSelected));
  EXPECT_THAT(m_driver.Text(Id::Summary), StartsWith(L"共有 0 个"));
}

TEST_F(CRegRestoreWndTest, RestoreStartsTheEditorAndLeavesTheList) {
  const CStandInRegistryEditor editor;
  AddBackups(1);
  Open(1);
  m_driver.Click(Id::RowRestore);
  EXPECT_THAT(editor.WaitForStarts(), ElementsAre(L"regedit.exe \"" + GetRestoreScriptPath() + L'"'));
  EXPECT_EQ(m_page->RowCount(), 1u);
  EXPECT_EQ(BackupCount(), 1u);
}

// Pins a mend: no timer starts while one is pending.
TEST_F(CRegRestoreWndTest, QuickSelectionsRebuildOnce) {
  AddBackups(1);
  Create();
  for (int call = 0; call < 3; ++call) m_page->OnTabSelected();
  ASSERT_TRUE(m_driver.WaitUntil([&] { return m_page->RowCount() == 1; }));
  const CElement firstRow = CElement(m_driver.Find(Id::RowCheck)).Parent();
  PumpPast(300);
  EXPECT_EQ(CElement(m_driver.Find(Id::RowCheck)).Parent(), firstRow);
}

}  // namespace
}  // namespace tidex::test
