/*
 * Opens, creates, reads and writes registry keys and values. Both writers share one helper that
 * opens or creates the key for that single write, while the readers hand the path to RegGetValueW
 * and hold no key themselves. Failures come back as an empty handle, an empty optional or false,
 * without the error code.
 */
#include "win/Registry.h"

namespace win {
namespace {

bool WriteValue(HKEY root, const std::wstring& path, const std::wstring& name, DWORD type, const void* data,
                DWORD size) {
  const UniqueRegKey key = CreateRegistryKey(root, path, KEY_SET_VALUE);
  return key && RegSetValueExW(key.get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}

}  // namespace

UniqueRegKey OpenRegistryKey(HKEY root, const std::wstring& path, REGSAM access) {
  HKEY key = nullptr;
  return UniqueRegKey(RegOpenKeyExW(root, path.c_str(), 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

UniqueRegKey CreateRegistryKey(HKEY root, const std::wstring& path, REGSAM access) {
  HKEY key = nullptr;
  const LSTATUS status = RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, access, nullptr, &key, nullptr);
  return UniqueRegKey(status == ERROR_SUCCESS ? key : nullptr);
}

std::optional<std::wstring> ReadRegistryText(HKEY root, const std::wstring& path, const std::wstring& name) {
  // Expandable text comes back as stored, with variables such as %PATH% left in place.
  constexpr DWORD kAnyText = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
  std::wstring text(MAX_PATH, L'\0');
  for (;;) {
    // The call counts in bytes and overwrites the size, so it is set again on each round.
    DWORD size = text.size() * sizeof(wchar_t);
    const LSTATUS status = RegGetValueW(root, path.c_str(), name.c_str(), kAnyText, nullptr, text.data(), &size);
    // Going through c_str() ends the text at its first null and drops the unused rest of the
    // buffer.
    if (status == ERROR_SUCCESS) return text.c_str();
    if (status != ERROR_MORE_DATA) return std::nullopt;
    // The size now tells the bytes needed: 600 bytes give 301 characters. The loop covers a value
    // that grows between two calls.
    text.assign(size / sizeof(wchar_t) + 1, L'\0');
  }
}

std::optional<DWORD> ReadRegistryNumber(HKEY root, const std::wstring& path, const std::wstring& name) {
  DWORD number = 0;
  DWORD size = sizeof(number);
  if (RegGetValueW(root, path.c_str(), name.c_str(), RRF_RT_DWORD, nullptr, &number, &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return number;
}

bool WriteRegistryText(HKEY root, const std::wstring& path, const std::wstring& name, const std::wstring& value) {
  // The stored size includes the terminating null: "ab" takes 6 bytes.
  return WriteValue(root, path, name, REG_SZ, value.c_str(), (value.size() + 1) * sizeof(wchar_t));
}

bool WriteRegistryNumber(HKEY root, const std::wstring& path, const std::wstring& name, DWORD value) {
  return WriteValue(root, path, name, REG_DWORD, &value, sizeof(value));
}

}  // namespace win
