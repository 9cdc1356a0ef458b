// A new, empty folder for one test, removed with all it holds.
#pragma once

#include <string>
#include <string_view>

namespace tidex::test {

class CScratchFolder {
 public:
  CScratchFolder();
  ~CScratchFolder();
  CScratchFolder(const CScratchFolder&) = delete;
  CScratchFolder& operator=(const CScratchFolder&) = delete;

  const std::wstring& Path() const { return m_path; }
  std::wstring Path(std::wstring_view relativePath) const;

  // Creates the file and the folders above it; answers its path.
  std::wstring Write(std::wstring_view relativePath, std::string_view bytes) const;

 private:
  std::wstring m_path;
};

}  // namespace tidex::test
