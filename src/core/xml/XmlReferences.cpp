#include "core/xml/XmlReferences.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/xml/XmlTokenizer.h"

namespace tidex {
namespace {

struct Entity {
  std::wstring_view name;
  char16_t character;
};

#include "core/xml/XmlEntityTable.inc"
static_assert(std::ranges::is_sorted(kEntities, {}, &Entity::name));

constexpr size_t kReferenceReach = 9;  // behind the '&', the ';' included
constexpr char32_t kNoCharacter = 0;
constexpr char32_t kLastCodePoint = 0x10FFFF;

char32_t FindEntity(std::wstring_view name) {
  const auto found = std::ranges::lower_bound(kEntities, name, {}, &Entity::name);
  return found != std::end(kEntities) && found->name == name ? found->character : kNoCharacter;
}

// Reads the digits as far as they go.
char32_t ParseCharacterNumber(std::wstring_view number) {
  const bool isHex = number.starts_with(L'x') || number.starts_with(L'X');
  const std::string digits(number.begin() + (isHex ? 1 : 0), number.end());
  uint32_t value = kNoCharacter;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, isHex ? 16 : 10);
  // Mends broken surrogates for numbers past U+10FFFF: such a reference is no character and stays as written.
  return value <= kLastCodePoint ? value : kNoCharacter;
}

char32_t ResolveReference(std::wstring_view name) {
  if (std::ranges::any_of(name, [](wchar_t c) { return c >= 0x80; })) return kNoCharacter;
  if (name.starts_with(L'#')) return ParseCharacterNumber(name.substr(1));
  // The exact spelling goes first, since "Eacute" and "eacute" differ; "AMP" is found in lower case.
  const char32_t exact = FindEntity(name);
  return exact != kNoCharacter ? exact : FindEntity(ToAsciiLower(name));
}

}  // namespace

void AppendCodePoint(std::wstring& text, char32_t codePoint) {
  constexpr char32_t kFirstSupplementary = 0x10000;
  if (codePoint > kLastCodePoint) {
    text += L'\uFFFD';
  } else if (codePoint < kFirstSupplementary) {
    text += static_cast<wchar_t>(codePoint);
  } else {
    const char32_t offset = codePoint - kFirstSupplementary;
    text += static_cast<wchar_t>(0xD800 + (offset >> 10));
    text += static_cast<wchar_t>(0xDC00 + (offset & 0x3FF));
  }
}

std::wstring UnescapeText(std::wstring_view text) {
  std::wstring result;
  result.reserve(text.size());
  for (size_t ampersand; (ampersand = text.find(L'&')) != text.npos;) {
    result += text.substr(0, ampersand);
    text.remove_prefix(ampersand + 1);
    const size_t semicolon = text.substr(0, kReferenceReach).find(L';');
    const char32_t character = semicolon == text.npos ? kNoCharacter : ResolveReference(text.substr(0, semicolon));
    if (character == kNoCharacter) {
      result += L'&';
    } else {
      AppendCodePoint(result, character);
      text.remove_prefix(semicolon + 1);
    }
  }
  result += text;
  return result;
}

}  // namespace tidex
