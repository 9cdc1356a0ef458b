// Giving elements the theme's named styles, through the process-wide engine. UI thread.
// Without the engine, the element or the style, nothing happens.
#pragma once

#include <string>

#include "core/ui/Element.h"

namespace tidex {

// Null without the engine or a style of that name.
ComPtr<Isite_style> CreateStyleObject(vistrel::StyleKind kind, const std::wstring& name);

// The background.
void SetSkinStyle(const std::wstring& name, const CElement& element);
// The font and the colour of a text.
void SetTextStyle(const std::wstring& name, const CElement& element);
// The same for a text box.
void SetKind7Style(const std::wstring& name, const CElement& element);
void SetButtonStyle(const std::wstring& name, const CElement& element);
// The list of a drop-down.
void SetComboListStyle(const std::wstring& name, const CElement& element);

// The text style of a window's title, which follows the suite's skin.
inline constexpr wchar_t kTitleTextStyle[] = L"skin_change_safetitle";

}  // namespace tidex
