// Cutting a text down to a width in pixels. UI thread.
#pragma once

#include <windows.h>

#include <string>

namespace tidex {

// Drops characters from the end until the text fits, or, with a separator, whole parts; a first part that is too wide
// by itself stays. No ellipsis is added.
std::wstring ShortenTextToWidth(HDC dc, std::wstring text, int width, wchar_t separator = 0);
// The same on the screen. Without a font the text is unchanged.
std::wstring ShortenTextToWidthWithFont(HFONT font, std::wstring text, int width, wchar_t separator = 0);

}  // namespace tidex
