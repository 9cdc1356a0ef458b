#include "core/xml/XmlTokenizer.h"

#include <algorithm>
#include <cstdint>

namespace tidex {
namespace {

constexpr size_t kNotFound = std::wstring_view::npos;

// A set of characters below '@', tested with one shift: the tokenizer asks about nearly every character.
class CPunctuationSet {
 public:
  consteval CPunctuationSet(std::string_view members) {
    for (const char c : members) m_bits[c / 32] |= 1u << (c % 32);
  }
  constexpr bool Has(wchar_t c) const { return c < 64 && (m_bits[c / 32] >> (c % 32) & 1) != 0; }

 private:
  uint32_t m_bits[2] = {};
};

constexpr CPunctuationSet kBlanks(" \t\r\n");
constexpr CPunctuationSet kQuotes("\"'");
constexpr CPunctuationSet kNameEnds(" \t\r\n\"'<>=/?!;");  // and the backslash
constexpr CPunctuationSet kTokenEnds(" \t\r\n>/?=");
constexpr CPunctuationSet kTagEnds("/>?");

constexpr bool IsNameStart(wchar_t c) {
  return (c >= L'A' && c <= L'Z') || c >= L'a' || c == L':' || c == L'_';
}

constexpr wchar_t AsciiLower(wchar_t c) {
  return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c;
}

// The first position from `from` on whose character passes `test`; else the end.
template <typename Test>
size_t ScanTo(std::wstring_view text, size_t from, Test test) {
  const wchar_t* position = text.data() + from;
  for (const wchar_t* end = text.data() + text.size(); position < end && !test(*position);) ++position;
  return position - text.data();
}

size_t ScanPastBlanks(std::wstring_view text, size_t from) {
  return ScanTo(text, from, [](wchar_t c) { return !kBlanks.Has(c); });
}

size_t ScanToNameEnd(std::wstring_view text, size_t from) {
  return ScanTo(text, from, [](wchar_t c) { return kNameEnds.Has(c) || c == L'\\'; });
}

// The position of the quote that closes the one at `opening`; else the end.
size_t ScanToClosingQuote(std::wstring_view text, size_t opening) {
  return ScanTo(text, opening + 1, [quote = text[opening]](wchar_t c) { return c == quote; });
}

}  // namespace

XmlNode CXmlTokenizer::ParseNode() {
  if (m_rest.empty()) return {XmlNodeType::EndOfDocument, m_rest};
  if (m_rest[0] != L'<') return TakeText();
  const wchar_t second = m_rest.size() > 1 ? m_rest[1] : L'\0';
  if (IsNameStart(second)) return TakeStartTag();
  switch (second) {
    case L'/':
      return TakeThrough(XmlNodeType::EndTag, 2, L">");
    case L'?':
      return TakeThrough(XmlNodeType::ProcessingInstruction, 2, L"?>");
    default:
      return TakeDeclaration();
  }
}

XmlNode CXmlTokenizer::Take(XmlNodeType type, size_t length) {
  const XmlNode node{type, {m_rest.data(), length}};
  m_rest.remove_prefix(length);
  return node;
}

XmlNode CXmlTokenizer::TakeThrough(XmlNodeType type, size_t from, std::wstring_view closer) {
  const size_t position = closer.size() == 1 ? m_rest.find(closer[0], from) : m_rest.find(closer, from);
  return position == kNotFound ? Take(XmlNodeType::SyntaxError, m_rest.size()) : Take(type, position + closer.size());
}

XmlNode CXmlTokenizer::TakeText() {
  const size_t blanks = ScanPastBlanks(m_rest, 0);
  const size_t length = ScanTo(m_rest, blanks, [](wchar_t c) { return c == L'<'; });
  return Take(length == blanks ? XmlNodeType::Whitespace : XmlNodeType::Text, length);
}

XmlNode CXmlTokenizer::TakeStartTag() {
  // "/>" closes the element only behind its name, a blank or a quoted value; elsewhere "/" is part of a bare token.
  size_t lastTokenEnd = ScanToNameEnd(m_rest, 1);
  size_t position = lastTokenEnd;
  while ((position = ScanTo(m_rest, position, [](wchar_t c) { return c == L'>' || c == L'='; })) < m_rest.size()) {
    if (m_rest[position] == L'>') {
      const bool isEmpty =
          m_rest[position - 1] == L'/' && (position - 1 == lastTokenEnd || kBlanks.Has(m_rest[position - 2]));
      return Take(isEmpty ? XmlNodeType::EmptyElement : XmlNodeType::StartTag, position + 1);
    }
    position = ScanPastBlanks(m_rest, position + 1);
    if (position < m_rest.size() && kQuotes.Has(m_rest[position])) {
      position = lastTokenEnd = std::min(ScanToClosingQuote(m_rest, position) + 1, m_rest.size());
    }
  }
  return Take(XmlNodeType::SyntaxError, m_rest.size());
}

XmlNode CXmlTokenizer::TakeDeclaration() {
  if (m_rest.starts_with(L"<!--")) return TakeThrough(XmlNodeType::Comment, 4, L"-->");
  if (m_rest.starts_with(L"<![C")) return TakeThrough(XmlNodeType::CData, 4, L"]]>");
  if (m_rest.starts_with(L"<!D")) return TakeDocumentType();
  return TakeThrough(XmlNodeType::SyntaxError, 1, L">");
}

XmlNode CXmlTokenizer::TakeDocumentType() {
  bool inSubset = false;
  for (size_t position = 0; position < m_rest.size(); ++position) {
    const wchar_t c = m_rest[position];
    if (kQuotes.Has(c)) {
      position = ScanToClosingQuote(m_rest, position);
    } else if (c == L'[' || c == L']') {
      inSubset = c == L'[';
    } else if (inSubset && m_rest.substr(position).starts_with(L"<!--")) {
      position = std::min(m_rest.find(L"-->", position + 4), m_rest.size());
    } else if (!inSubset && c == L'>') {
      return Take(XmlNodeType::DocumentType, position + 1);
    }
  }
  return Take(XmlNodeType::SyntaxError, m_rest.size());
}

CXmlAttributeScanner::CXmlAttributeScanner(std::wstring_view tag) {
  const std::wstring_view name = GetXmlTagName(tag);
  m_rest = {name.data() + name.size(), tag.data() + tag.size()};
}

std::optional<CXmlAttributeScanner::Attribute> CXmlAttributeScanner::Next() {
  for (SkipBlanks(); !m_rest.empty() && !kTagEnds.Has(m_rest[0]); SkipBlanks()) {
    const std::wstring_view name = TakeToken();
    SkipBlanks();
    const std::wstring_view value = m_rest.starts_with(L'=') ? TakeValue() : name;
    if (!name.empty()) return Attribute{name, value};
  }
  return std::nullopt;
}

void CXmlAttributeScanner::SkipBlanks() {
  m_rest.remove_prefix(ScanPastBlanks(m_rest, 0));
}

std::wstring_view CXmlAttributeScanner::TakeToken() {
  const std::wstring_view token = m_rest.substr(0, ScanTo(m_rest, 0, [](wchar_t c) { return kTokenEnds.Has(c); }));
  m_rest.remove_prefix(token.size());
  return token;
}

std::wstring_view CXmlAttributeScanner::TakeValue() {
  m_rest.remove_prefix(ScanPastBlanks(m_rest, 1));  // the "=" too
  if (m_rest.empty() || !kQuotes.Has(m_rest[0])) return TakeToken();
  const size_t closing = ScanToClosingQuote(m_rest, 0);
  const std::wstring_view value = m_rest.substr(1, closing - 1);
  m_rest.remove_prefix(std::min(closing + 1, m_rest.size()));
  return value;
}

std::wstring ToAsciiLower(std::wstring_view text) {
  std::wstring lower(text);
  std::ranges::transform(lower, lower.begin(), AsciiLower);
  return lower;
}

bool XmlNamesEqual(std::wstring_view a, std::wstring_view b, XmlNameCase nameCase) {
  return nameCase == XmlNameCase::Exact ? a == b : std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

std::wstring_view GetXmlTagName(std::wstring_view tag) {
  if (tag.size() < 2) return tag.substr(tag.size());
  const size_t start = tag[1] == L'/' || tag[1] == L'?' ? 2 : 1;
  return tag.substr(start, ScanToNameEnd(tag, start) - start);
}

std::optional<std::wstring_view> FindXmlAttribute(std::wstring_view tag, std::wstring_view name, XmlNameCase nameCase) {
  CXmlAttributeScanner scanner(tag);
  while (const auto attribute = scanner.Next()) {
    if (XmlNamesEqual(attribute->name, name, nameCase)) return attribute->value;
  }
  return std::nullopt;
}

}  // namespace tidex
