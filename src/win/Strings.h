// Conversion, comparison and parsing of UTF-16 text. Any thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace win {

// What cannot be converted becomes the code page's replacement character.
std::wstring FromCodePage(std::string_view bytes, UINT codePage);
std::string ToCodePage(std::wstring_view text, UINT codePage);

inline std::wstring FromUtf8(std::string_view bytes) {
  return FromCodePage(bytes, CP_UTF8);
}
inline std::string ToUtf8(std::wstring_view text) {
  return ToCodePage(text, CP_UTF8);
}
inline std::wstring FromAnsi(std::string_view bytes) {
  return FromCodePage(bytes, CP_ACP);
}
inline std::string ToAnsi(std::wstring_view text) {
  return ToCodePage(text, CP_ACP);
}

// For texts from other modules, which may be null.
inline std::wstring_view ViewOrEmpty(const wchar_t* text) {
  return text ? text : L"";
}

// Both keep the length of the text.
std::wstring ToLower(std::wstring_view text);
std::wstring ToUpper(std::wstring_view text);

// Ordinal order without regard to case, as the file system has it: negative, 0 or positive.
int CompareNoCase(std::wstring_view a, std::wstring_view b);
bool EqualsNoCase(std::wstring_view a, std::wstring_view b);
bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix);
bool EndsWithNoCase(std::wstring_view text, std::wstring_view suffix);
bool ContainsNoCase(std::wstring_view text, std::wstring_view part);

struct LessNoCase {
  using is_transparent = void;
  bool operator()(std::wstring_view a, std::wstring_view b) const { return CompareNoCase(a, b) < 0; }
};

// A view into `text`.
std::wstring_view Trim(std::wstring_view text, std::wstring_view characters = L" \t\r\n");

// The leading decimal number, as the C library reads it; 0 without one.
int ToInt(std::wstring_view text);
int64_t ToInt64(std::wstring_view text);

}  // namespace win
