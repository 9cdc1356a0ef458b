#include "core/xml/XmlDocument.h"

#include <optional>

#include "core/xml/XmlEncodings.h"
#include "core/xml/XmlReferences.h"

namespace tidex {
namespace {

// Whether every step of the path has a name and every predicate is closed.
bool IsRelativePath(std::wstring_view path) {
  bool inPredicate = false;
  bool atStepStart = true;
  wchar_t openQuote = 0;
  for (const wchar_t c : path) {
    if (openQuote) {
      if (c == openQuote) openQuote = 0;
    } else if (inPredicate) {
      if (c == L'"' || c == L'\'') openQuote = c;
      inPredicate = c != L']';
    } else if (atStepStart && (c == L'/' || c == L'[')) {
      return false;
    } else {
      inPredicate = c == L'[';
      atStepStart = c == L'/';
    }
  }
  return !inPredicate && !atStepStart;
}

std::wstring_view ContentOfCData(std::wstring_view section) {
  constexpr std::wstring_view kOpener = L"<![CDATA[";
  constexpr std::wstring_view kCloser = L"]]>";
  section.remove_suffix(kCloser.size());
  return section.substr(std::min(kOpener.size(), section.size()));
}

}  // namespace

CXMLDocument::CXMLDocument(XmlNameCase nameCase) : m_nameCase(nameCase) {}

bool CXMLDocument::Parse(std::wstring text) {
  ResetPosition();
  m_text = std::move(text);
  return m_index.ParseElements(m_text, m_nameCase);
}

bool CXMLDocument::LoadFile(const std::wstring& path) {
  return Parse(ReadTextFile(path).value_or(std::wstring()));
}

void CXMLDocument::ResetPosition() {
  m_parent = kXmlRoot;
  m_current = m_child = kXmlNone;
}

bool CXMLDocument::FindElement(std::wstring_view name) {
  const XmlElemId found = FindAmongChildren(m_parent, m_current, name);
  if (found == kXmlNone) return false;
  m_current = found;
  m_child = kXmlNone;
  return true;
}

bool CXMLDocument::FindChildElement(std::wstring_view name) {
  if (m_current == kXmlNone && !FindElement()) return false;
  const XmlElemId found = FindAmongChildren(m_current, m_child, name);
  if (found == kXmlNone) return false;
  m_child = found;
  return true;
}

bool CXMLDocument::EnterElement() {
  if (m_current == kXmlNone) return false;
  m_parent = m_current;
  m_current = m_child;
  m_child = kXmlNone;
  return true;
}

bool CXMLDocument::LeaveElement() {
  if (m_parent == kXmlRoot) return false;
  m_child = m_current;
  m_current = m_parent;
  m_parent = m_index[m_current].parent;
  return true;
}

std::wstring CXMLDocument::GetNodeName() const {
  return std::wstring(GetXmlTagName(StartTagOf(m_current)));
}

std::wstring CXMLDocument::GetAttributeName(int n) const {
  CXmlAttributeScanner scanner(StartTagOf(m_current));
  for (int index = 0; const auto attribute = scanner.Next(); ++index) {
    if (index == n) return std::wstring(attribute->name);
  }
  return {};
}

std::vector<XmlAttribute> CXMLDocument::GetAttributes() const {
  std::vector<XmlAttribute> attributes;
  CXmlAttributeScanner scanner(StartTagOf(m_current));
  while (const auto attribute = scanner.Next()) {
    attributes.push_back({std::wstring(attribute->name), UnescapeText(attribute->value)});
  }
  return attributes;
}

std::wstring CXMLDocument::GetText() const {
  const XmlElemPos& element = m_index[m_current];
  if (element.endTagLength == 0 || element.firstChild != kXmlNone) return {};
  const size_t contentLength = element.length - element.startTagLength - element.endTagLength;
  CXmlTokenizer tokenizer(std::wstring_view(m_text).substr(element.start + element.startTagLength, contentLength));
  std::wstring text;
  for (XmlNode node; (node = tokenizer.ParseNode()).type != XmlNodeType::EndOfDocument;) {
    if (node.type == XmlNodeType::Text || node.type == XmlNodeType::Whitespace) {
      text += UnescapeText(node.text);
    } else if (node.type == XmlNodeType::CData) {
      text += ContentOfCData(node.text);
    }
  }
  return text;
}

std::wstring CXMLDocument::GetAttributeAt(XmlElemId element, std::wstring_view name) const {
  return UnescapeText(FindXmlAttribute(StartTagOf(element), name, m_nameCase).value_or(std::wstring_view()));
}

// Empty for kXmlNone: the document's own record has no tags.
std::wstring_view CXMLDocument::StartTagOf(XmlElemId element) const {
  return std::wstring_view(m_text).substr(m_index[element].start, m_index[element].startTagLength);
}

XmlElemId CXMLDocument::FindAmongChildren(XmlElemId parent, XmlElemId after, std::wstring_view path) const {
  XmlElemId id = after == kXmlNone ? m_index[parent].firstChild : m_index[after].nextSibling;
  if (path.empty()) return id;
  if (!IsRelativePath(path)) return kXmlNone;
  const std::wstring_view name = path.substr(0, path.find_first_of(L" =/[]"));
  while (id != kXmlNone && !XmlNamesEqual(GetXmlTagName(StartTagOf(id)), name, m_nameCase)) {
    id = m_index[id].nextSibling;
  }
  return id;
}

}  // namespace tidex
