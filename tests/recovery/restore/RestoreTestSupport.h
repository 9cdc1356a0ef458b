// What the tests of the recovery centre's pages share: backups, the clean log, and a stand-in registry editor.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "recovery/restore/RecoveryListPage.h"
#include "support/WindowDriver.h"

namespace tidex::test {

// Builds the page in the shared host's window as the centre would, tells it that it is selected and waits until it
// lists `rows` rows.
[[nodiscard]] bool OpenRecoveryPage(CRecoveryListPage& page, CWindowDriver& driver, size_t rows);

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
