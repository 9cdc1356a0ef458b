// Values of INI files. Nothing is cached; any thread.
#pragma once

#include <string>
#include <vector>

namespace win {

// The value, however long it is; `fallback` when the key is absent.
std::wstring ReadProfileText(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                             const std::wstring& fallback = {});
bool WriteProfileText(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                      const std::wstring& value);

// In file order.
std::vector<std::wstring> ReadProfileSectionNames(const std::wstring& path);
std::vector<std::wstring> ReadProfileKeyNames(const std::wstring& path, const std::wstring& section);

}  // namespace win
