#include "core/xml/XmlEncodings.h"

#include <windows.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/xml/XmlReferences.h"
#include "core/xml/XmlTokenizer.h"
#include "win/Files.h"
#include "win/Strings.h"

namespace tidex {
namespace {

struct EncodingNames {
  int codePage;
  std::wstring_view names;
};

#include "core/xml/XmlEncodingTable.inc"

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr wchar_t kUtf8[] = L"UTF-8";
constexpr size_t kDeclarationReach = 1024;

bool ListsName(std::wstring_view names, std::wstring_view name) {
  for (size_t start = 0, end; start < names.size(); start = end + 1) {
    end = std::min(names.find(L'|', start), names.size());
    if (names.substr(start, end - start) == name) return true;
  }
  return false;
}

bool IsNamed(std::wstring_view tag, std::wstring_view name) {
  return XmlNamesEqual(GetXmlTagName(tag), name, XmlNameCase::IgnoreAsciiCase);
}

std::optional<std::wstring_view> AttributeOf(std::wstring_view tag, std::wstring_view name) {
  return FindXmlAttribute(tag, name, XmlNameCase::IgnoreAsciiCase);
}

// The "content" of <meta http-equiv="Content-Type">.
std::optional<std::wstring_view> ContentTypeOf(std::wstring_view tag) {
  const bool isContentType =
      IsNamed(tag, L"meta") && win::EqualsNoCase(AttributeOf(tag, L"http-equiv").value_or(L""), L"Content-Type");
  return isContentType ? AttributeOf(tag, L"content") : std::nullopt;
}

std::wstring_view CharsetOf(std::wstring_view contentType) {
  constexpr std::wstring_view kParameter = L"charset";
  const size_t position = ToAsciiLower(contentType).find(kParameter);
  if (position == contentType.npos) return {};
  const std::wstring_view assignment = win::Trim(contentType.substr(position + kParameter.size()));
  if (!assignment.starts_with(L'=')) return {};
  const std::wstring_view value = win::Trim(assignment.substr(1), L" \t\r\n\"'");
  return value.substr(0, value.find_first_of(L" \t\r\n\"';<>=\\/?!"));
}

// Lax on purpose: any byte with its high bit set passes for a continuation.
bool LooksLikeUtf8(std::string_view bytes) {
  int pending = 0;
  for (const unsigned char byte : bytes) {
    const int leadingOnes = std::countl_one(byte);
    if (pending > 0) {
      if (leadingOnes == 0) return false;
      --pending;
    } else if (leadingOnes == 1 || leadingOnes > 4) {
      return false;
    } else {
      pending = std::max(leadingOnes - 1, 0);
    }
  }
  return pending == 0;
}

std::wstring FromUtf16(std::string_view bytes, std::endian order) {
  std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
  std::erase(text, L'\0');
  if (order == std::endian::big) {
    for (wchar_t& unit : text) unit = MAKEWORD(HIBYTE(unit), LOBYTE(unit));
  }
  return text;
}

std::wstring FromUtf32(std::string_view bytes) {
  std::wstring text;
  for (char32_t codePoint; bytes.size() >= sizeof(codePoint); bytes.remove_prefix(sizeof(codePoint))) {
    std::memcpy(&codePoint, bytes.data(), sizeof(codePoint));
    AppendCodePoint(text, codePoint);
  }
  return text;
}

bool HasWideUnits(std::wstring_view encoding) {
  constexpr int kWideCodePages[] = {1200, 1201, 12000, 12001, kUtf32CodePage};
  return std::ranges::count(kWideCodePages, GetEncodingCodePage(encoding)) != 0;
}

// For a file without a byte-order mark; empty when its start does not tell.
std::wstring EncodingFromStart(std::string_view bytes) {
  const std::wstring declared = GetDeclaredEncoding(win::FromUtf8(bytes.substr(0, kDeclarationReach)));
  // A declaration that can be read byte by byte is wrong if it claims wider units.
  if (!declared.empty() && !HasWideUnits(declared)) return declared;
  return bytes.starts_with('<') ? kUtf8 : L"";
}

}  // namespace

int GetEncodingCodePage(std::wstring_view name) {
  if (name.empty()) return CP_ACP;
  if (name.starts_with(L"UTF-32")) return kUtf32CodePage;
  const std::wstring lowerName = ToAsciiLower(name);
  for (const EncodingNames& encoding : kEncodings) {
    if (ListsName(encoding.names, lowerName)) return encoding.codePage;
  }
  return kUnknownCodePage;
}

std::wstring ConvertText(std::string_view bytes, std::wstring_view encoding) {
  const int codePage = GetEncodingCodePage(encoding);
  if (codePage == kUtf32CodePage) return FromUtf32(bytes);
  return win::FromCodePage(bytes, codePage == kUnknownCodePage ? CP_ACP : codePage);
}

std::wstring GetDeclaredEncoding(std::wstring_view text) {
  CXmlTokenizer tokenizer(text);
  XmlNode node = tokenizer.ParseNode();
  if (node.type == XmlNodeType::ProcessingInstruction && IsNamed(node.text, L"xml")) {
    return std::wstring(AttributeOf(node.text, L"encoding").value_or(L""));
  }
  bool isHtml = false;
  for (; node.type != XmlNodeType::EndOfDocument && node.type != XmlNodeType::SyntaxError;
       node = tokenizer.ParseNode()) {
    if (node.type == XmlNodeType::EndTag && IsNamed(node.text, L"head")) break;
    if (node.type != XmlNodeType::StartTag && node.type != XmlNodeType::EmptyElement) continue;
    if (!isHtml && !IsNamed(node.text, L"html")) break;
    isHtml = true;
    if (const auto contentType = ContentTypeOf(node.text)) return std::wstring(CharsetOf(*contentType));
  }
  return {};
}

std::wstring DecodeDocument(std::string_view bytes) {
  if (bytes.starts_with(kUtf16LittleEndianMark)) return FromUtf16(bytes.substr(2), std::endian::little);
  if (bytes.starts_with(kUtf16BigEndianMark)) return FromUtf16(bytes.substr(2), std::endian::big);

  const bool hasUtf8Mark = bytes.starts_with(kUtf8Mark);
  std::wstring encoding = hasUtf8Mark ? kUtf8 : EncodingFromStart(bytes);
  std::string body(bytes.substr(hasUtf8Mark ? kUtf8Mark.size() : 0));
  std::erase(body, '\0');
  if (encoding.empty() && LooksLikeUtf8(body)) encoding = kUtf8;
  return ConvertText(body, encoding);
}

std::optional<std::wstring> ReadTextFile(const std::wstring& path) {
  const std::optional<std::string> bytes = win::ReadWholeFile(path);
  return bytes ? std::optional(DecodeDocument(*bytes)) : std::nullopt;
}

}  // namespace tidex
