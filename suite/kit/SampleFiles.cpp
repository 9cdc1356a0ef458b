#include "kit/SampleFiles.h"

#include <windows.h>

#include "kit/SuitePaths.h"
#include "win/Files.h"
#include "win/Strings.h"

namespace kit {
namespace {

constexpr DWORD kKindBits = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;

bool IsPlainFolder(DWORD attributes) {
  return (attributes & kKindBits) == FILE_ATTRIBUTE_DIRECTORY;
}

void CollectFiles(const std::wstring& folder, std::vector<SampleFile>& files) {
  for (const WIN32_FIND_DATAW& found : win::FindFiles(win::JoinPath(folder, L"*"))) {
    std::wstring path = win::JoinPath(folder, found.cFileName);
    if (IsPlainFolder(found.dwFileAttributes)) {
      CollectFiles(path, files);
    } else if ((found.dwFileAttributes & kKindBits) == 0) {
      files.push_back({std::move(path), (int64_t{found.nFileSizeHigh} << 32) | found.nFileSizeLow});
    }
  }
}

void RemoveTree(const std::wstring& folder) {
  for (const WIN32_FIND_DATAW& found : win::FindFiles(win::JoinPath(folder, L"*"))) {
    const std::wstring path = win::JoinPath(folder, found.cFileName);
    if (IsPlainFolder(found.dwFileAttributes)) {
      RemoveTree(path);
    } else if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      RemoveDirectoryW(path.c_str());
    } else {
      if (found.dwFileAttributes & FILE_ATTRIBUTE_READONLY) SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(path.c_str());
    }
  }
  RemoveDirectoryW(folder.c_str());
}

}  // namespace

bool IsPlainSampleFolder(const std::wstring& path) {
  const std::wstring root = SampleFolder();
  if (!win::StartsWithNoCase(path, root + L'\\') || path.find(L'/') != path.npos) return false;
  for (std::wstring folder = path; folder.size() >= root.size(); folder = win::ParentPath(folder)) {
    // Windows drops closing dots and blanks, so a name of nothing else leads somewhere else.
    if (win::Trim(win::FileNameOf(folder), L". ").empty()) return false;
    if (!IsPlainFolder(GetFileAttributesW(folder.c_str()))) return false;
  }
  return true;
}

std::vector<SampleFile> ListSampleFiles(const std::wstring& folder) {
  std::vector<SampleFile> files;
  if (IsPlainSampleFolder(folder)) CollectFiles(folder, files);
  return files;
}

bool RemoveSampleFolder(const std::wstring& folder) {
  const bool isRoot = win::EqualsNoCase(folder, SampleFolder());
  if (isRoot ? IsPlainFolder(GetFileAttributesW(folder.c_str())) : IsPlainSampleFolder(folder)) RemoveTree(folder);
  return !win::PathExists(folder);
}

}  // namespace kit
