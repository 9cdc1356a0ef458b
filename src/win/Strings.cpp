/*
 * Converts text between UTF-16 and code pages, and compares, trims and parses it. Equality, prefix
 * and suffix tests rest on CompareNoCase, while the substring search works on uppercase copies.
 * Views need not end in a null, so numbers are parsed from a terminated copy.
 */
#include "win/Strings.h"

#include <cstdlib>

namespace win {

std::wstring FromCodePage(std::string_view bytes, UINT codePage) {
  // The first call only measures. Empty input measures 0 and gives an empty text.
  std::wstring text(MultiByteToWideChar(codePage, 0, bytes.data(), bytes.size(), nullptr, 0), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), bytes.size(), text.data(), text.size());
  return text;
}

std::string ToCodePage(std::wstring_view text, UINT codePage) {
  std::string bytes(WideCharToMultiByte(codePage, 0, text.data(), text.size(), nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(codePage, 0, text.data(), text.size(), bytes.data(), bytes.size(), nullptr, nullptr);
  return bytes;
}

std::wstring ToLower(std::wstring_view text) {
  std::wstring result(text);
  if (!result.empty()) CharLowerBuffW(result.data(), result.size());
  return result;
}

std::wstring ToUpper(std::wstring_view text) {
  std::wstring result(text);
  if (!result.empty()) CharUpperBuffW(result.data(), result.size());
  return result;
}

int CompareNoCase(std::wstring_view a, std::wstring_view b) {
  // An empty view may have no data, which the system call refuses.
  if (a.empty() || b.empty()) return static_cast<int>(b.empty()) - static_cast<int>(a.empty());
  // The call answers 1, 2 or 3 for less, equal or greater; taking off CSTR_EQUAL, which is 2,
  // gives -1, 0 or 1.
  return CompareStringOrdinal(a.data(), a.size(), b.data(), b.size(), TRUE) - CSTR_EQUAL;
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
  // A text shorter than the prefix yields a shorter view, which the length check rejects.
  return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::wstring_view text, std::wstring_view suffix) {
  // The size test must come first: the unsigned subtraction would wrap and substr would throw.
  return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

bool ContainsNoCase(std::wstring_view text, std::wstring_view part) {
  return ToUpper(text).find(ToUpper(part)) != std::wstring::npos;
}

std::wstring_view Trim(std::wstring_view text, std::wstring_view characters) {
  const size_t first = text.find_first_not_of(characters);
  // Nothing but trimmed characters gives an empty view at the text's end.
  if (first == text.npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

int ToInt(std::wstring_view text) {
  return _wtoi(std::wstring(text).c_str());
}

int64_t ToInt64(std::wstring_view text) {
  return _wtoi64(std::wstring(text).c_str());
}

}  // namespace win
