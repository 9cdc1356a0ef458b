/*
 * Reads and writes INI files through the Windows profile calls. Reads share one helper that grows
 * its buffer until the answer fits. A null section or key makes the same call return a list of
 * names, which is then split at its nulls.
 */
#include "win/Profile.h"

#include <windows.h>

#include <cwchar>

namespace win {
namespace {

std::wstring Read(const std::wstring& path, const wchar_t* section, const wchar_t* key, const wchar_t* fallback) {
  for (std::wstring buffer(256, L'\0');; buffer.resize(buffer.size() * 8)) {
    // A cut value leaves one character free, a cut list of names two.
    const DWORD length = GetPrivateProfileStringW(section, key, fallback, buffer.data(), buffer.size(), path.c_str());
    // With 256 characters a cut value answers 255 and a cut list 254, so 253 or less is known to
    // be whole; anything longer is read again with 2048.
    if (length + 2 < buffer.size()) return buffer.substr(0, length);
  }
}

std::vector<std::wstring> SplitNames(const std::wstring& list) {
  std::vector<std::wstring> names;
  // "a\0bc\0" gives names at 0 and 2, then ends at 5.
  for (size_t start = 0; start < list.size(); start += std::wcslen(&list[start]) + 1) {
    if (list[start]) names.emplace_back(&list[start]);
  }
  return names;
}

}  // namespace

std::wstring ReadProfileText(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                             const std::wstring& fallback) {
  return Read(path, section.c_str(), key.c_str(), fallback.c_str());
}

bool WriteProfileText(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                      const std::wstring& value) {
  return WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), path.c_str());
}

std::vector<std::wstring> ReadProfileSectionNames(const std::wstring& path) {
  return SplitNames(Read(path, nullptr, nullptr, L""));
}

std::vector<std::wstring> ReadProfileKeyNames(const std::wstring& path, const std::wstring& section) {
  return SplitNames(Read(path, section.c_str(), nullptr, L""));
}

}  // namespace win
