#include "win/Files.h"

#include <shlobj.h>

#include "win/Guard.h"
#include "win/Handles.h"

namespace win {
namespace {

constexpr std::wstring_view kSeparators = L"\\/";

}  // namespace

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
  if (folder.empty()) return std::wstring(name);
  while (folder.ends_with(L'\\')) folder.remove_suffix(1);
  while (name.starts_with(L'\\')) name.remove_prefix(1);
  return std::wstring(folder).append(1, L'\\').append(name);
}

std::wstring ParentPath(std::wstring_view path) {
  const size_t separator = path.find_last_of(kSeparators);
  return std::wstring(path.substr(0, separator == path.npos ? 0 : separator));
}

std::wstring FileNameOf(std::wstring_view path) {
  return std::wstring(path.substr(path.find_last_of(kSeparators) + 1));
}

std::wstring GetShellFolder(int folderId) {
  wchar_t path[MAX_PATH];
  return SHGetFolderPathW(nullptr, folderId, nullptr, SHGFP_TYPE_CURRENT, path) == S_OK ? path : L"";
}

std::wstring GetEnvironmentText(const wchar_t* name) {
  std::wstring value(GetEnvironmentVariableW(name, nullptr, 0), L'\0');
  const DWORD length = GetEnvironmentVariableW(name, value.data(), value.size());
  return value.substr(0, length < value.size() ? length : 0);
}

std::wstring ExpandEnvironment(const std::wstring& text) {
  std::wstring expanded(ExpandEnvironmentStringsW(text.c_str(), nullptr, 0), L'\0');
  const DWORD size = ExpandEnvironmentStringsW(text.c_str(), expanded.data(), expanded.size());
  return size != 0 && size <= expanded.size() ? expanded.c_str() : text;
}

bool PathExists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool FileExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateFolders(const std::wstring& path) {
  if (path.empty()) return false;
  if (FolderExists(path)) return true;
  CreateFolders(ParentPath(path));
  return CreateDirectoryW(path.c_str(), nullptr) || FolderExists(path);
}

std::vector<WIN32_FIND_DATAW> FindFiles(const std::wstring& pattern) {
  std::vector<WIN32_FIND_DATAW> entries;
  WIN32_FIND_DATAW entry;
  const UniqueFindHandle search(FindFirstFileW(pattern.c_str(), &entry));
  if (!search) return entries;
  do {
    const std::wstring_view name = entry.cFileName;
    if (name != L"." && name != L"..") entries.push_back(entry);
  } while (FindNextFileW(search.get(), &entry));
  return entries;
}

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
  const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  return ReadWholeFile(file.get());
}

std::optional<std::string> ReadWholeFile(HANDLE file) {
  LARGE_INTEGER size;
  if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER || !GetFileSizeEx(file, &size) ||
      size.HighPart != 0) {
    return std::nullopt;
  }
  std::string bytes;
  if (!Guard([&] { bytes.resize(size.LowPart); })) return std::nullopt;
  DWORD read = 0;
  if (!ReadFile(file, bytes.data(), bytes.size(), &read, nullptr) || read != bytes.size()) return std::nullopt;
  return bytes;
}

bool WriteWholeFile(const std::wstring& path, std::string_view bytes, DWORD share) {
  const UniqueHandle file(
      CreateFileW(path.c_str(), GENERIC_WRITE, share, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  return file && WriteFile(file.get(), bytes.data(), bytes.size(), &written, nullptr) && written == bytes.size();
}

}  // namespace win
