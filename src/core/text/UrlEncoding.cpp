#include "core/text/UrlEncoding.h"

#include "win/Format.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr int kNotHex = -1;

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return kNotHex;
}

// Removes the first character and answers it in lower case.
char TakeLowered(std::string_view& text) {
  const char c = text.front();
  text.remove_prefix(1);
  return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// `text` stands behind a '%'.
std::string TakeEscape(std::string_view& text) {
  if (text.empty()) return {};
  const char high = TakeLowered(text);
  if (HexValue(high) == kNotHex) return {'%', high};
  if (text.empty()) return {};
  const char low = TakeLowered(text);
  if (HexValue(low) == kNotHex) return {'%', high, low};
  return {static_cast<char>(HexValue(high) * 16 + HexValue(low))};
}

}  // namespace

std::wstring UrlEncodeText(std::wstring_view text) {
  std::wstring encoded;
  for (const unsigned char byte : win::ToUtf8(text)) encoded += win::Format(L"%%%02x", byte);
  return encoded;
}

std::string UrlDecodeA(std::string_view text) {
  std::string decoded;
  for (size_t percent; (percent = text.find('%')) != text.npos;) {
    decoded += text.substr(0, percent);
    text.remove_prefix(percent + 1);
    decoded += TakeEscape(text);
  }
  decoded += text;
  return decoded;
}

}  // namespace tidex
