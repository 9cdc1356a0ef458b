// Cuts XML text into nodes, and tags into names and attributes. Everything answered is a view into the caller's text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tidex {

enum class XmlNodeType {
  StartTag,
  EmptyElement,  // a start tag that ends in "/>"
  EndTag,
  Text,
  Whitespace,
  CData,
  ProcessingInstruction,
  Comment,
  DocumentType,
  SyntaxError,
  EndOfDocument,
};

struct XmlNode {
  XmlNodeType type;
  std::wstring_view text;  // with its markup
};

class CXmlTokenizer {
 public:
  explicit CXmlTokenizer(std::wstring_view text) : m_rest(text) {}

  // The next node. A syntax error is passed over up to the next '>'.
  XmlNode ParseNode();

 private:
  XmlNode Take(XmlNodeType type, size_t length);
  XmlNode TakeThrough(XmlNodeType type, size_t from, std::wstring_view closer);
  XmlNode TakeText();
  XmlNode TakeStartTag();
  XmlNode TakeDeclaration();
  XmlNode TakeDocumentType();

  std::wstring_view m_rest;
};

// The attributes of a start tag, or the pseudo-attributes of a processing instruction, in order.
class CXmlAttributeScanner {
 public:
  struct Attribute {
    std::wstring_view name;
    std::wstring_view value;  // references not yet resolved; the name itself when written without "="
  };

  explicit CXmlAttributeScanner(std::wstring_view tag);
  std::optional<Attribute> Next();

 private:
  void SkipBlanks();
  std::wstring_view TakeToken();
  std::wstring_view TakeValue();

  std::wstring_view m_rest;
};

enum class XmlNameCase { Exact, IgnoreAsciiCase };

std::wstring ToAsciiLower(std::wstring_view text);
bool XmlNamesEqual(std::wstring_view a, std::wstring_view b, XmlNameCase nameCase);
// The name of a start tag or end tag, or the target of a processing instruction.
std::wstring_view GetXmlTagName(std::wstring_view tag);
std::optional<std::wstring_view> FindXmlAttribute(std::wstring_view tag, std::wstring_view name, XmlNameCase nameCase);

}  // namespace tidex
