// Where the stand-in suite keeps its things. Any thread, in any module or program of the suite.
#pragma once

#include <string>
#include <string_view>

namespace kit {

// The only registry key, under HKEY_CURRENT_USER, that the stand-in engines touch.
inline constexpr wchar_t kSampleRegistryKey[] = L"Software\\Tessavar\\Sample";

// The install root: the nearest folder above the calling module that holds the library's folder.
std::wstring SuiteRoot();
std::wstring SuitePath(std::wstring_view relativePath);

// The only folder that the stand-in engines clean in.
std::wstring SampleFolder();

}  // namespace kit
