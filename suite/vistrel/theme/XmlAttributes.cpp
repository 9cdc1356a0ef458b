#include "vistrel/theme/XmlAttributes.h"

#include <cstdio>

#include "vistrel/draw/Palette.h"
#include "vistrel/draw/Scale.h"
#include "win/Files.h"
#include "win/Strings.h"

namespace vistrel {

void WarnAboutTheme(const std::wstring& file, const std::wstring& problem) {
  const std::wstring line = L"theme: " + win::FileNameOf(file) + L": " + problem + L"\n";
  OutputDebugStringW(line.c_str());
  const std::string bytes = win::ToUtf8(line);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), bytes.data(), bytes.size(), &written, nullptr);
}

std::optional<std::wstring> CXmlAttributes::Text(const std::wstring& name) {
  const pugi::xml_attribute attribute = m_node.attribute(name.c_str());
  if (!attribute) return std::nullopt;
  m_read.push_back(attribute);
  return attribute.value();
}

bool CXmlAttributes::Is(const std::wstring& name, std::wstring_view value) {
  return m_node.attribute(name.c_str()).value() == value && Text(name);
}

std::optional<int> CXmlAttributes::Number(const std::wstring& name) {
  const auto text = Text(name);
  if (!text) return std::nullopt;
  wchar_t* end = nullptr;
  const int number = std::wcstol(text->c_str(), &end, 10);
  if (*end != L'\0') WarnAboutValue(name);
  return number;
}

std::optional<int> CXmlAttributes::Length(const std::wstring& name) {
  const auto number = Number(name);
  return number ? std::optional(Scale(*number)) : std::nullopt;
}

std::optional<Color> CXmlAttributes::Colour(const std::wstring& name) {
  const auto text = Text(name);
  if (!text) return std::nullopt;
  const auto color = ParseColor(*text);
  if (!color) WarnAboutValue(name);
  return color;
}

std::optional<RECT> CXmlAttributes::Sides(const std::wstring& name) {
  constexpr int kAllSides = 4;
  const auto text = Text(name);
  if (!text) return std::nullopt;
  RECT sides{};
  const int count =
      std::swscanf(text->c_str(), L"%ld ,%ld ,%ld ,%ld", &sides.left, &sides.top, &sides.right, &sides.bottom);
  if (count == 1) return RECT{sides.left, sides.left, sides.left, sides.left};
  if (count != kAllSides) WarnAboutValue(name);
  return sides;
}

void CXmlAttributes::WarnAboutValue(const std::wstring& name) const {
  WarnAboutTheme(m_file, L"cannot use " + name + L"=\"" + m_node.attribute(name.c_str()).value() + L"\" on <" +
                             m_node.name() + L">");
}

void CXmlAttributes::WarnAboutUnread() const {
  for (const pugi::xml_attribute attribute : m_node.attributes()) {
    if (std::ranges::count(m_read, attribute) == 0) WarnAboutValue(attribute.name());
  }
}

}  // namespace vistrel
