// Conversions between UTF-16 and the Windows code pages. Any thread.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace tidex {

// Nothing when the conversion fails; characters that the code page lacks become "?".
std::optional<std::string> WideToNarrow(std::wstring_view text, UINT codePage);
std::optional<std::wstring> NarrowToWide(std::string_view text, UINT codePage);

// In the thread's ANSI code page; empty when the conversion fails.
std::string WideToNarrowString(std::wstring_view text);

}  // namespace tidex
