// The icon and the title with which a detail dialog names its finding. UI thread.
#pragma once

#include <string>
#include <string_view>

#include "core/ui/VistrelUIBase.h"

namespace tidex {

inline constexpr int kHeaderIconSize = 48;

// Shows a finding's icon in `picture`. `path` is what its `iconText` resolves to: a picture's name, a picture file or a
// program, whose icon is a control that each call lays over the picture.
void ShowItemIcon(const CVistrelUIBase& page, const CElement& picture, std::wstring_view iconText,
                  const std::wstring& path);

// Shows the icon of a finding that running programs hold, in a warning, each time the warning is filled. `path` is
// what its `iconText` resolves to; a program's icon is drawn by a control laid into `iconParent`.
void ShowWarningIcon(const CVistrelUIBase& page, const CElement& picture, std::wstring_view iconText,
                     const std::wstring& path, const CElement& iconParent);

// The same for a program's own icon of that size; the theme's default stands in when the file has none.
void ShowProgramIcon(const CVistrelUIBase& page, const CElement& picture, std::wstring_view path, int size);

// A finding's name may end in the word with which the title's format goes on.
std::wstring CollapseDoubledWords(std::wstring_view title);

}  // namespace tidex
