// File versions of the form "a.b.c.d". Any thread.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace tidex {

// The fixed part of a file's version resource.
std::optional<VS_FIXEDFILEINFO> ReadFixedFileInfo(const std::wstring& path);

// "0.0.0.0" when the version cannot be read.
std::wstring GetFileVersionText(const std::wstring& path);
// This library's own version.
std::wstring GetFileVersionText();

// Whether `a op b` holds, for "<", "<=", ">", ">=", "=" and "!="; false for any other operator.
// Missing parts are 0 and each part is cut to 16 bits. A first part of 32768 or more counts as negative.
bool CompareVersionText(const std::wstring& a, std::wstring_view op, const std::wstring& b);

// Whether the install root's Vistrel.dll was version 9.0.0.2229 or later at the first call.
bool IsNewSiteEngine();

}  // namespace tidex
