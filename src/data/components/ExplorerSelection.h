// Showing a junk file to the user in Explorer. UI thread.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace tidex {

// Explorer's parameters for showing the file; nothing for a path that is not to be shown.
std::optional<std::wstring> MakeSelectParameters(const std::wstring& path);
void SelectInExplorer(const std::wstring& path);

// The Recycle Bin takes no such parameter, so this opens it and types the file's name into its view. It blocks for a
// second or so, and for some seconds at most.
void SelectInRecycleBin(const std::wstring& path);
// The child of an Explorer window that lists the files; null when it has none.
HWND FindFolderView(HWND explorer);

}  // namespace tidex
