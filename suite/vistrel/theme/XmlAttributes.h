// Typed access to the attributes of one tag of a theme file, with a warning for every one that is wrong or unused.
#pragma once

#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "vistrel/draw/Pixels.h"

namespace vistrel {

// Writes to the standard error stream and the debugger.
void WarnAboutTheme(const std::wstring& file, const std::wstring& problem);

class CXmlAttributes {
 public:
  template <class T>
  using Choices = std::initializer_list<std::pair<std::wstring_view, T>>;

  CXmlAttributes(pugi::xml_node node, const std::wstring& file) : m_node(node), m_file(file) {}

  const std::wstring& File() const { return m_file; }
  size_t ReadCount() const { return m_read.size(); }

  std::optional<std::wstring> Text(const std::wstring& name);
  // True, and the attribute counts as read, when it has just this value.
  bool Is(const std::wstring& name, std::wstring_view value);
  std::optional<int> Number(const std::wstring& name);
  // Scaled for the display.
  std::optional<int> Length(const std::wstring& name);
  std::optional<bool> Flag(const std::wstring& name) {
    return Choice<bool>(name, {{L"true", true}, {L"false", false}});
  }
  std::optional<Color> Colour(const std::wstring& name);
  // One number for all sides, or four. Not scaled.
  std::optional<RECT> Sides(const std::wstring& name);

  template <class T>
  std::optional<T> Choice(const std::wstring& name, Choices<T> choices) {
    const auto text = Text(name);
    if (!text) return std::nullopt;
    for (const auto& [word, value] : choices) {
      if (word == *text) return value;
    }
    WarnAboutValue(name);
    return std::nullopt;
  }

  void WarnAboutValue(const std::wstring& name) const;
  void WarnAboutUnread() const;

 private:
  pugi::xml_node m_node;
  const std::wstring& m_file;
  std::vector<pugi::xml_attribute> m_read;
};

}  // namespace vistrel
