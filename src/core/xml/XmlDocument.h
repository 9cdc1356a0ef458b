// A lenient, read-only XML reader. It keeps the text and an index of element positions, and is read through a current
// position. Names, attributes and text are cut out only when asked for. One thread at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/xml/XmlElementIndex.h"

namespace tidex {

struct XmlAttribute {
  std::wstring name;
  std::wstring value;
};

class CXMLDocument {
 public:
  explicit CXMLDocument(XmlNameCase nameCase = XmlNameCase::Exact);

  // Both answer whether the document is well formed; what could be indexed is navigable either way.
  bool Parse(std::wstring text);
  bool LoadFile(const std::wstring& path);

  void ResetPosition();
  // Moves to the next sibling of that name (empty: any name); stays put when there is none. Of a relative path such
  // as "a[2]/b" only the first name counts.
  bool FindElement(std::wstring_view name = {});
  // The same for the child position among the current element's children; EnterElement makes that child current.
  bool FindChildElement(std::wstring_view name = {});
  bool EnterElement();
  bool LeaveElement();

  // These read the current element, and answer an empty text for whatever is missing.
  std::wstring GetNodeName() const;
  std::wstring GetAttribute(std::wstring_view name) const { return GetAttributeAt(m_current, name); }
  std::wstring GetAttributeName(int n) const;
  // All of them in one pass, in order.
  std::vector<XmlAttribute> GetAttributes() const;
  // Empty for an element with child elements.
  std::wstring GetText() const;

 private:
  std::wstring GetAttributeAt(XmlElemId element, std::wstring_view name) const;
  std::wstring_view StartTagOf(XmlElemId element) const;
  XmlElemId FindAmongChildren(XmlElemId parent, XmlElemId after, std::wstring_view path) const;

  XmlNameCase m_nameCase;
  std::wstring m_text;
  CXmlElementIndex m_index;
  XmlElemId m_parent = kXmlRoot;
  XmlElemId m_current = kXmlNone;
  XmlElemId m_child = kXmlNone;
};

}  // namespace tidex
