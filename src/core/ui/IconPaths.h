// From the icon names of the rules to picture files. UI thread.
#pragma once

#include <string>
#include <string_view>

namespace tidex {

inline constexpr wchar_t kDefaultIconName[] = L"IDR_DEFAULT_ICO";

// Whether the name is that of a file of the software-icon package: it ends in ".png", in lower case.
bool IsSoftIconName(std::wstring_view name);

// A software icon's path, or that of the common table's picture. The default icon stands in for an empty name and
// for a software icon whose package is not installed.
std::wstring GetIconPathByName(const std::wstring& name);

// Whether the text holds a slash of either kind.
bool IsPathLikeText(std::wstring_view text);

}  // namespace tidex
