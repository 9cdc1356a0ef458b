/*
 * Gives each object a folder of its own below the system's temporary folder and deletes the whole
 * tree with it.
 */
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "win/Files.h"
#include "win/Format.h"

namespace tidex::test {

CScratchFolder::CScratchFolder() {
  static int count = 0;
  // Process 4120 gets "tidex-4120-1", then "tidex-4120-2". The process id keeps test programs that
  // run side by side apart.
  m_path = win::JoinPath(std::filesystem::temp_directory_path().wstring(),
                         win::Format(L"tidex-%u-%d", GetCurrentProcessId(), ++count));
  EXPECT_TRUE(win::CreateFolders(m_path));
}

CScratchFolder::~CScratchFolder() {
  // With an error code remove_all reports failures without throwing, so a file still in use does
  // not fail the test.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::wstring CScratchFolder::Path(std::wstring_view relativePath) const {
  return win::JoinPath(m_path, relativePath);
}

std::wstring CScratchFolder::Write(std::wstring_view relativePath, std::string_view bytes) const {
  const std::wstring path = Path(relativePath);
  EXPECT_TRUE(win::CreateFolders(win::ParentPath(path)) && win::WriteWholeFile(path, bytes));
  return path;
}

}  // namespace tidex::test
