// Changes one file of the install root for the length of a test.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kit/SuitePaths.h"
#include "win/Files.h"

namespace tidex::test {

class [[nodiscard]] CScopedFile {
 public:
  // Without content the file is removed.
  CScopedFile(std::wstring_view relativePath, const std::optional<std::string>& content)
      : m_path(kit::SuitePath(relativePath)), m_original(win::ReadWholeFile(m_path)) {
    Put(content);
  }
  ~CScopedFile() { Put(m_original); }
  CScopedFile(const CScopedFile&) = delete;
  CScopedFile& operator=(const CScopedFile&) = delete;

  const std::wstring& Path() const { return m_path; }

 private:
  void Put(const std::optional<std::string>& content) const {
    if (content) {
      EXPECT_TRUE(win::CreateFolders(win::ParentPath(m_path)) && win::WriteWholeFile(m_path, *content));
    } else {
      EXPECT_TRUE(DeleteFileW(m_path.c_str()) || !win::PathExists(m_path));
    }
  }

  const std::wstring m_path;
  const std::optional<std::string> m_original;
};

}  // namespace tidex::test
