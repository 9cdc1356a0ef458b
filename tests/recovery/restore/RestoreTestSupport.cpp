#include "recovery/restore/RestoreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/env/SuitePaths.h"
#include "kit/Journal.h"
#include "kit/SuitePaths.h"
#include "recovery/restore/RestorePoints.h"
#include "support/MessagePump.h"
#include "support/SharedHost.h"
#include "win/Files.h"

namespace tidex::test {
namespace {

std::vector<std::wstring> EditorStarts() {
  std::vector<std::wstring> starts = kit::Journal::Read(L"start-program");
  std::erase_if(starts, [](const std::wstring& start) { return !start.starts_with(L"regedit.exe"); });
  return starts;
}

}  // namespace

bool OpenRecoveryPage(CRecoveryListPage& page, CWindowDriver& driver, size_t rows) {
  const CElement site(SharedHost().PageSite());
  if (!page.Create(site, site.Rect())) return false;
  page.Root().Show();
  page.OnTabSelected();
  const bool listed = driver.WaitUntil([&] { return !page.IsReloadPending() && page.RowCount() == rows; });
  driver.Settle();
  return listed;
}

std::wstring ClearRegistryBackups() {
  const std::wstring folder = GetRegistryBackupFolder();
  for (const auto& found : win::FindFiles(folder + L"*")) {
    const std::wstring path = folder + found.cFileName;
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFileW(path.c_str())) RemoveDirectoryW(path.c_str());
  }
  EXPECT_TRUE(win::CreateFolders(folder));
  return folder;
}

std::wstring WriteRegistryBackup(const std::wstring& name, std::wstring_view script, BYTE seed) {
  std::string bytes(reinterpret_cast<const char*>(script.data()), script.size() * sizeof(wchar_t));
  for (char& byte : bytes) {
    const BYTE plain = byte;
    byte = static_cast<char>(plain ^ seed);
    seed = static_cast<BYTE>(seed + plain + 1);
  }
  const std::wstring path = GetRegistryBackupFolder() + name;
  EXPECT_TRUE(win::CreateFolders(win::ParentPath(path)) && win::WriteWholeFile(path, bytes));
  return path;
}

std::wstring ClearCleanLog() {
  const std::wstring& path = GetCleanLogIniPath();
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_TRUE(DeleteFileW(path.c_str()) || !win::PathExists(path));
  return path;
}

CStandInRegistryEditor::CStandInRegistryEditor() : m_systemRoot(win::GetEnvironmentText(L"SystemRoot")) {
  EXPECT_TRUE(win::FileExists(kit::SuitePath(L"Windows\\regedit.exe")));
  SetEnvironmentVariableW(L"SystemRoot", kit::SuitePath(L"Windows").c_str());
  kit::Journal::Clear();
}

CStandInRegistryEditor::~CStandInRegistryEditor() {
  SetEnvironmentVariableW(L"SystemRoot", m_systemRoot.c_str());
}

std::vector<std::wstring> CStandInRegistryEditor::WaitForStarts() {
  EXPECT_TRUE(PumpUntil([] { return !EditorStarts().empty(); })) << "the editor was not started";
  return EditorStarts();
}

}  // namespace tidex::test
