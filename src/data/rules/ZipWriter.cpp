#include "data/rules/ZipWriter.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "win/Files.h"
#include "win/Handles.h"
#include "win/Strings.h"

namespace tidex {
namespace {

using UniqueArchive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using UniqueSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// Keeps the library from guessing UTF-8: it stores the bytes unmarked.
constexpr zip_flags_t kNameAsGiven = ZIP_FL_ENC_CP437;

UniqueSource OpenFileSource(const std::wstring& path) {
  return {zip_source_win32w_create(path.c_str(), 0, -1, nullptr), zip_source_free};
}

UniqueArchive CreateArchive(const std::wstring& path) {
  UniqueSource source = OpenFileSource(path);
  UniqueArchive archive(source ? zip_open_from_source(source.get(), ZIP_CREATE | ZIP_TRUNCATE, nullptr) : nullptr,
                        zip_discard);
  if (archive) source.release();
  return archive;
}

// In the ANSI code page. Empty for a name that is too long or that the code page cannot hold.
std::string EntryName(std::wstring relativePath) {
  constexpr size_t kLongestName = 517;
  std::ranges::replace(relativePath, L'\\', L'/');
  const std::string name = win::ToAnsi(relativePath);
  return name.size() <= kLongestName && win::FromAnsi(name) == relativePath ? name : std::string();
}

// The library reads files only when the archive is closed, where one it cannot open would lose all the others.
bool CanBeRead(const std::wstring& path) {
  return static_cast<bool>(win::UniqueHandle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
}

bool AddFile(zip_t* archive, const std::wstring& root, const std::wstring& name) {
  const std::wstring path = win::JoinPath(root, name);
  const std::string entryName = EntryName(name);
  if (entryName.empty() || !CanBeRead(path)) return false;
  UniqueSource source = OpenFileSource(path);
  if (!source || zip_file_add(archive, entryName.c_str(), source.get(), kNameAsGiven) < 0) return false;
  source.release();
  return true;
}

bool ZipWriterAddFolder(zip_t* archive, const std::wstring& root, const std::wstring& name) {
  if (const std::string entryName = EntryName(name); !entryName.empty())
    zip_dir_add(archive, entryName.c_str(), kNameAsGiven);
  WIN32_FIND_DATAW entry;
  const win::UniqueFindHandle search(FindFirstFileW(win::JoinPath(win::JoinPath(root, name), L"*").c_str(), &entry));
  if (!search) return false;
  do {
    const std::wstring_view child = entry.cFileName;
    if (child == L"." || child == L"..") continue;
    const auto add = entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? ZipWriterAddFolder : AddFile;
    if (!add(archive, root, win::JoinPath(name, child))) return false;
  } while (FindNextFileW(search.get(), &entry));
  return GetLastError() == ERROR_NO_MORE_FILES;
}

}  // namespace

DWORD ZipFolderToFile(const std::wstring& archivePath, const std::wstring& rootFolder, const std::wstring& folderName) {
  UniqueArchive archive = CreateArchive(archivePath);
  if (!archive) return kZipFailed;
  const bool isComplete = ZipWriterAddFolder(archive.get(), rootFolder, folderName);
  // Mends a failed close (no central directory) that counted as success.
  if (zip_close(archive.get()) != 0) return kZipFailed;
  archive.release();  // a close that succeeds frees it
  return isComplete ? kZipOk : kZipFailed;
}

bool CompressFolderToZip(const std::wstring& rootFolder, const std::wstring& folderName,
                         const std::wstring& archivePath) {
  return ZipFolderToFile(archivePath, rootFolder, folderName) == kZipOk;
}

}  // namespace tidex
