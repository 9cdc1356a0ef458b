#include "vistrel/draw/Palette.h"

#include <bit>
#include <cstdio>
#include <map>

namespace vistrel {
namespace {

auto& NamedColors() {
  static auto& colors = *new std::map<std::wstring, Color, std::less<>>;
  return colors;
}

std::optional<Color> ParseHex(const std::wstring& digits) {
  constexpr size_t kOpaqueDigits = 6;
  constexpr size_t kAlphaDigits = 8;
  wchar_t* end = nullptr;
  const Color value = std::wcstoul(digits.c_str(), &end, 16);
  if (*end != L'\0') return std::nullopt;
  if (digits.size() == kOpaqueDigits) return kBlack | value;
  if (digits.size() == kAlphaDigits) return std::rotr(value, 8);
  return std::nullopt;
}

}  // namespace

void DefineColor(const std::wstring& name, Color color) {
  NamedColors()[name] = color;
}

std::optional<Color> ParseColor(std::wstring_view text) {
  if (text == L"none") return kTransparent;
  if (text.starts_with(L'#')) return ParseHex(std::wstring(text.substr(1)));
  if (text.starts_with(L'$')) {
    const auto found = NamedColors().find(text.substr(1));
    return found == NamedColors().end() ? std::nullopt : std::optional(found->second);
  }
  unsigned red = 0, green = 0, blue = 0;
  if (std::swscanf(std::wstring(text).c_str(), L"rgb(%u ,%u ,%u", &red, &green, &blue) != 3) return std::nullopt;
  return kBlack | (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF);
}

}  // namespace vistrel
