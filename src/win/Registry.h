// Keys and values of the registry. Any thread.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "win/Handles.h"

namespace win {

// No key on failure.
UniqueRegKey OpenRegistryKey(HKEY root, const std::wstring& path, REGSAM access = KEY_READ);
UniqueRegKey CreateRegistryKey(HKEY root, const std::wstring& path, REGSAM access = KEY_READ | KEY_WRITE);

// Nothing when the value is absent or of another type. An empty name is the key's default value.
std::optional<std::wstring> ReadRegistryText(HKEY root, const std::wstring& path, const std::wstring& name);
std::optional<DWORD> ReadRegistryNumber(HKEY root, const std::wstring& path, const std::wstring& name);

// Both create the key when it is missing.
bool WriteRegistryText(HKEY root, const std::wstring& path, const std::wstring& name, const std::wstring& value);
bool WriteRegistryNumber(HKEY root, const std::wstring& path, const std::wstring& name, DWORD value);

}  // namespace win
