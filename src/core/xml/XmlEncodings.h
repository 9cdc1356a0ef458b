// Reads an XML or HTML file of any common encoding as UTF-16. Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tidex {

inline constexpr int kUnknownCodePage = -1;
inline constexpr int kUtf32CodePage = 65005;  // our own number: Windows converts no UTF-32

// The Windows code page of an encoding name; CP_ACP for an empty one.
int GetEncodingCodePage(std::wstring_view name);

// An unknown encoding converts with the ANSI code page.
std::wstring ConvertText(std::string_view bytes, std::wstring_view encoding);

// What the XML declaration or an HTML meta element at the start of `text` names; else empty.
std::wstring GetDeclaredEncoding(std::wstring_view text);

// Goes by the byte-order mark, else the declaration, else a guess between UTF-8 and ANSI. NUL characters are dropped.
std::wstring DecodeDocument(std::string_view bytes);
std::optional<std::wstring> ReadTextFile(const std::wstring& path);

}  // namespace tidex
