// Character and entity references in XML text. Any thread.
#pragma once

#include <string>
#include <string_view>

namespace tidex {

// Resolves numeric references and the entities of HTML 4.01 and XML. Whatever names no character stays as written.
std::wstring UnescapeText(std::wstring_view text);

// One UTF-16 unit or a surrogate pair; U+FFFD for a number beyond Unicode.
void AppendCodePoint(std::wstring& text, char32_t codePoint);

}  // namespace tidex
