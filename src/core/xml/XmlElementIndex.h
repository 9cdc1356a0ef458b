// Where the elements of an XML text lie and how they nest. Built in one pass, in linear time whatever the text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/xml/XmlTokenizer.h"

namespace tidex {

using XmlElemId = uint32_t;
// Record 0 stands for the document. It is nobody's child or sibling, so 0 also means "none".
inline constexpr XmlElemId kXmlRoot = 0;
inline constexpr XmlElemId kXmlNone = 0;

// Mends lengths that overflowed when packed in 22 and 10 bits: each one has its full width.
struct XmlElemPos {
  uint32_t start = 0;   // of the '<'
  uint32_t length = 0;  // up to the end of the end tag; the start tag's length when there is none
  uint32_t startTagLength = 0;
  uint32_t endTagLength = 0;  // 0 for an empty or unended element
  XmlElemId parent = kXmlRoot;
  XmlElemId firstChild = kXmlNone;
  XmlElemId lastChild = kXmlNone;
  XmlElemId nextSibling = kXmlNone;
};

class CXmlElementIndex {
 public:
  CXmlElementIndex() { Append(); }

  // Replaces the index; answers whether `text` is well formed.
  bool ParseElements(std::wstring_view text, XmlNameCase nameCase);

  const XmlElemPos& operator[](XmlElemId id) const { return m_pages[id / kPageSize][id % kPageSize]; }

 private:
  class CBuilder;

  static constexpr size_t kPageSize = 4096;

  XmlElemPos& At(XmlElemId id) { return m_pages[id / kPageSize][id % kPageSize]; }
  XmlElemPos& Append();

  std::vector<std::vector<XmlElemPos>> m_pages;  // growing moves no record
};

}  // namespace tidex
