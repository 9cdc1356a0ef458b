// Packs a folder tree into a zip file. Any thread.
#pragma once

#include <windows.h>

#include <string>

namespace tidex {

inline constexpr DWORD kZipOk = 0;
inline constexpr DWORD kZipFailed = 0x40000;

// Replaces `archivePath` with an archive of the folder `folderName` of `rootFolder`; entry names begin with
// `folderName`. After a failure the archive may hold a part of the tree.
DWORD ZipFolderToFile(const std::wstring& archivePath, const std::wstring& rootFolder, const std::wstring& folderName);
bool CompressFolderToZip(const std::wstring& rootFolder, const std::wstring& folderName,
                         const std::wstring& archivePath);

}  // namespace tidex
