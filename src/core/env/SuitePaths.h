// The fixed folders and files of the suite and of the user. Any thread.
// Folders come without a closing backslash unless stated.
#pragma once

#include <string>
#include <string_view>

namespace tidex {

const std::wstring& GetThisModuleFolder();
// The folder above the one that holds this library.
const std::wstring& GetInstallRoot();
// `relativePath` (with or without a leading backslash) under the install root.
std::wstring GetInstallPath(std::wstring_view relativePath);
// `relativePath` under the folder of the process's executable.
std::wstring GetHostPath(std::wstring_view relativePath);

// The user's roaming application data; empty when the shell cannot name it.
std::wstring GetAppDataDir();
// The common application data, created when missing, WITH a closing backslash; empty when the shell cannot name it.
std::wstring GetCommonAppDataDir();
// "CleanLog.ini", the history of removed programs. The first call creates its folder.
const std::wstring& GetCleanLogIniPath();

// The picture of the return button's "fold up" style in `themeFolder`.
std::wstring AppendShouqiImagePath(std::wstring_view themeFolder);
// What follows the last backslash; the whole path when it has none.
std::wstring GetFileNamePart(std::wstring_view path);
// True also for any path of the theme tree, whose files may lie in the UI engine's packed storage.
bool IsThemePathOrExists(const std::wstring& path);

}  // namespace tidex
