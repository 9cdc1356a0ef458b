// Paths and whole files. Any thread.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

// The two parts with exactly one backslash between them; the name alone when the folder is empty.
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);
// The path without its last part and the separator before it; empty when it has only one part.
std::wstring ParentPath(std::wstring_view path);
std::wstring FileNameOf(std::wstring_view path);

// The shell folder of a CSIDL value, without a trailing backslash; empty on failure.
std::wstring GetShellFolder(int folderId);
// Empty for a variable that is not set.
std::wstring GetEnvironmentText(const wchar_t* name);
std::wstring ExpandEnvironment(const std::wstring& text);

bool PathExists(const std::wstring& path);
bool FileExists(const std::wstring& path);
bool FolderExists(const std::wstring& path);

// Makes the folder and those above it. True when it exists afterwards.
bool CreateFolders(const std::wstring& path);

// The entries that match a path with wildcards, without "." and "..".
std::vector<WIN32_FIND_DATAW> FindFiles(const std::wstring& pattern);

// Nothing unless every byte was read.
std::optional<std::string> ReadWholeFile(const std::wstring& path);
// The same through a handle open for reading, from the first byte whatever its position.
std::optional<std::string> ReadWholeFile(HANDLE file);
// Creates or overwrites the file. False unless every byte was written. `share` is what others may do with the file
// meanwhile, as CreateFileW takes it.
bool WriteWholeFile(const std::wstring& path, std::string_view bytes, DWORD share = 0);

}  // namespace win
