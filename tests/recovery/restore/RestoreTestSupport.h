// What the tests of the recovery centre's pages share: the fixture of the list pages, backups, the clean log, and a
// stand-in registry editor.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "recovery/restore/RecoveryListPage.h"
#include "support/ThemeEnvironment.h"
#include "support/WindowDriver.h"

namespace tidex::test {

// Builds the page in the shared host's window as the centre would, tells it that it is selected and waits until it
// lists `rows` rows.
[[nodiscard]] bool OpenRecoveryPage(CRecoveryListPage& page, CWindowDriver& driver, size_t rows);

// A list page of the centre in the shared host's window, and its check boxes as a user sees them.
template <class Page>
class CRecoveryListPageTest : public CThemedTest {
 protected:
  using Id = typename Page::Id;

  void Open(size_t rows) { ASSERT_TRUE(OpenRecoveryPage(*m_page, m_driver, rows)); }

  CElement Box(size_t row) const { return m_driver.FindAll(Id::RowCheck).at(row); }
  BoxState SelectAll() const { return static_cast<BoxState>(m_driver.Find(Id::SelectAll)->Check()); }

  std::unique_ptr<Page> m_page = std::make_unique<Page>();
  CWindowDriver m_driver;
};

// Removes every backup; answers the folder.
std::wstring ClearRegistryBackups();
// A backup of the script, scrambled as the suite's registry clean writes it; answers its path.
std::wstring WriteRegistryBackup(const std::wstring& name, std::wstring_view script, BYTE seed);

// Empties the clean log; answers its path.
std::wstring ClearCleanLog();

// For a scope: "%SystemRoot%\regedit.exe" is the stand-in, which writes its arguments to the journal.
class CStandInRegistryEditor {
 public:
  CStandInRegistryEditor();
  ~CStandInRegistryEditor();
  CStandInRegistryEditor(const CStandInRegistryEditor&) = delete;
  CStandInRegistryEditor& operator=(const CStandInRegistryEditor&) = delete;

  // The journalled starts; waits for the first.
  static std::vector<std::wstring> WaitForStarts();

 private:
  std::wstring m_systemRoot;
};

}  // namespace tidex::test
