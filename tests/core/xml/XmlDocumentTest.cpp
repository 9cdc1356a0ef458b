/*
 * Checks the XML reader in two halves: the index over the text with its cursor, and the decoding
 * of bytes into that text. Parse indexes even damaged input and returns whether it was well
 * formed, so many tests use the document after a false result. The cursor works by level:
 * FindElement moves along the siblings, EnterElement goes down to the children, and LeaveElement
 * returns to the parent so that the search goes on behind it.
 */
#include "core/xml/XmlDocument.h"

#include <gmock/gmock.h>

#include <random>

#include "core/xml/XmlEncodings.h"
#include "core/xml/XmlReferences.h"
#include "support/ScratchFolder.h"

namespace tidex::test {
namespace {

using namespace std::literals;

// The elements from the current level down: "a(b,c)".
std::wstring Outline(CXMLDocument& document) {
  // Relies on a cursor that stands before the first element of its level, and uses that level up.
  // After the recursion LeaveElement must come back to the same element, or the loop would repeat
  // or skip siblings.
  std::wstring outline;
  while (document.FindElement()) {
    outline += (outline.empty() ? L"" : L",") + document.GetNodeName();
    document.EnterElement();
    if (const std::wstring children = Outline(document); !children.empty()) outline += L'(' + children + L')';
    document.LeaveElement();
  }
  return outline;
}

std::wstring Repeat(std::wstring_view text, size_t times) {
  std::wstring result;
  while (times-- > 0) result += text;
  return result;
}

TEST(XmlDocument, IndexesWhatItCanAndSaysWhetherAllWasWell) {
  // An element that is never closed keeps no children: what followed it moves up beside it. In
  // <a><b><c/></a> the end tag of a closes over b, so c becomes b's sibling and the outline is
  // a(b,c). An end tag that matches no open element is passed over, but makes the result false.
  const struct {
    const wchar_t* xml;
    bool isWellFormed;
    const wchar_t* outline;
  } cases[] = {
      {L"<?xml version='1.0'?><!--<x>--><a><b k='>' /><中>t</中 ><![CDATA[<y>]]></a>\r\n", true, L"a(b,中)"},
      {L"<!DOCTYPE a [<!ENTITY e \"]>\"><!-- it's ]> -->]><a/>", true, L"a"},
      {L"<a><b k=\"1\"/><c it's></c></a>", true, L"a(b,c)"},
      {L"<a><b k=x/></b></a>", true, L"a(b)"},
      {L"<a><b><c/></a>", false, L"a(b,c)"},
      {L"<a><b><c/><d><e><f/></e><g></a><h/>", false, L"a(b,c,d,e(f),g),h"},
      {L"<a><b><a></b></b></a>", false, L"a(b(a))"},
      {L"<a></x><b/></a>", false, L"a(b)"},
      {L"<a><b/></A>", false, L"a,b"},
      {L"<a><1><!x><b/></a>", false, L"a(b)"},
      {L"<a/><b/>", false, L"a,b"},
      {L"<a/><!-- open", false, L"a"},
      {L"<a k='open></a>", false, L""},
      {L"<?xml version='1.0'?>", false, L""},
      {L"", false, L""},
  };
  // One document serves all rows, so each Parse must replace the former index and put the cursor
  // back at the start.
  CXMLDocument document;
  for (const auto& c : cases) {
    EXPECT_EQ(document.Parse(c.xml), c.isWellFormed) << c.xml;
    EXPECT_EQ(Outline(document), c.outline) << c.xml;
  }
}

TEST(XmlDocument, MovesThroughTheTreeAndStaysPutOnAMiss) {
  CXMLDocument document;
  ASSERT_TRUE(document.Parse(L"<r><item n='1'/><items/><item n='2'><leaf/></item><last/></r>"));
  // Nothing has been found yet, so there is no element to enter and no parent to return to. Both
  // calls fail and the getters answer with empty text.
  EXPECT_FALSE(document.EnterElement());
  EXPECT_FALSE(document.LeaveElement());
  EXPECT_EQ(document.GetNodeName() + document.GetText() + document.GetAttribute(L"n"), L"");

  // Looks one level down without entering: r becomes the current element and its child is
  // remembered. EnterElement then lands on that first item, not in front of it.
  ASSERT_TRUE(document.FindChildElement(L"item"));
  EXPECT_EQ(document.GetNodeName(), L"r");
  ASSERT_TRUE(document.EnterElement());
  // A miss must leave the cursor on the first item, which the attribute check below proves. "leaf"
  // exists, but as a child of the second item and not as a sibling.
  for (const wchar_t* miss : {L"ITEM", L"ite", L"/item", L"item[", L"item//x", L"leaf"}) {
    EXPECT_FALSE(document.FindElement(miss)) << miss;
  }
  EXPECT_EQ(document.GetAttribute(L"n"), L"1");
  // The name of the first step alone decides: neither the condition nor the step behind the slash
  // is tested. The bracket inside the quotes does not end the condition. The search starts behind
  // the current element, so it reaches the item with n='2'.
  ASSERT_TRUE(document.FindElement(L"item[@n=']']/absent"));
  EXPECT_EQ(document.GetAttribute(L"n"), L"2");

  ASSERT_TRUE(document.LeaveElement());
  ASSERT_TRUE(document.FindChildElement());  // goes on behind the element that was left
  ASSERT_TRUE(document.EnterElement());
  EXPECT_FALSE(document.FindElement());
  EXPECT_EQ(document.GetNodeName(), L"last");

  document.ResetPosition();
  EXPECT_TRUE(document.FindElement(L"r"));
}

TEST(XmlDocument, CanIgnoreTheCaseOfNames) {
  CXMLDocument document(XmlNameCase::IgnoreAsciiCase);
  // The setting covers the matching of end tags as well as the lookup of elements and attributes.
  EXPECT_TRUE(document.Parse(L"<Root Key='v'></ROOT>"));
  ASSERT_TRUE(document.FindElement(L"root"));
  EXPECT_EQ(document.GetAttribute(L"KEY"), L"v");
}

TEST(XmlDocument, ReadsEveryFormOfAttribute) {
  CXMLDocument document;
  // Covers a value without quotes, blanks around the equals sign, "/>" inside quotes, and a name
  // that directly follows a closing quote. An attribute without a value gets its own name as
  // value, while an explicitly empty one stays empty.
  ASSERT_TRUE(document.Parse(L"<r a=1 b = 'x \"/>' c=\"&lt;\"bare empty='' />"));
  ASSERT_TRUE(document.FindElement());
  std::wstring all;
  for (const XmlAttribute& attribute : document.GetAttributes()) all += attribute.name + L':' + attribute.value + L'|';
  EXPECT_EQ(all, L"a:1|b:x \"/>|c:<|bare:bare|empty:|");
  EXPECT_EQ(document.GetAttribute(L"c"), L"<");
  // The tag's own name must not be taken for an attribute. Indexes start at 0, so 3 is "bare", and
  // 5 lies just past the five attributes and gives empty text.
  EXPECT_EQ(document.GetAttribute(L"r"), L"");
  EXPECT_EQ(document.GetAttributeName(3), L"bare");
  EXPECT_EQ(document.GetAttributeName(5), L"");
}

// Pins a mend with its long tags: tag lengths keep their full width.
TEST(XmlDocument, ReadsElementText) {
  // References are resolved in plain text but not in CDATA, and an unknown one stays as written.
  // Comments and processing instructions drop out while blanks are kept. An element with a child
  // or without an end tag has no text.
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"<r z>&AMP;&#x41;&bogus;<![CDATA[<&amp;>]]><!--c--></r>", L"&A&bogus;<&amp;>"},
      {L"<r> <?pi x?> a <![C]]></r>", L"  a "},
      {L"<r>a<b/>c</r>", L""},
      {L"<r>unended", L""},
      {L"<r k='" + std::wstring(1 << 22, L'x') + L"'>long tags</r" + std::wstring(1024, L' ') + L'>', L"long tags"},
  };
  for (const auto& [xml, text] : cases) {
    CXMLDocument document;
    // The result is ignored because some rows are malformed on purpose.
    document.Parse(xml);
    ASSERT_TRUE(document.FindElement(L"r"));
    EXPECT_EQ(document.GetText(), text);
  }
}

// Pins a mend: a number past U+10FFFF stays as written.
TEST(XmlDocument, ResolvesOnlyReferencesThatNameACharacter) {
  // A number ends at its first character that is no digit, so &#65z; gives A. Case matters where
  // two names differ by it alone, as with &Eacute; and &eacute;.
  EXPECT_EQ(UnescapeText(L"&lt;&apos;&#20013;&#X4e2D;&#65z;&thetasym;&Eacute;&eacute;&&gt;"), L"<'中中AϑÉé&>");
  // With the 16-bit wchar_t of Windows both characters need a surrogate pair. U+10FFFF is the last
  // code point there is.
  EXPECT_EQ(UnescapeText(L"&#x1F600;&#x10FFFF;"), L"\U0001F600\U0010FFFF");
  // Nothing is lost when a reference cannot be resolved: zero, a sign, missing digits or a missing
  // semicolon leave the text as it was. The last one would be 65, but its nine digits are too
  // many.
  for (const wchar_t* kept :
       {L"&#x110000;", L"&#0;", L"&#;", L"&#-1;", L"&;", L"a & b;", L"&amp", L"&中;", L"&#000000065;"}) {
    EXPECT_EQ(UnescapeText(kept), kept);
  }
}

// With a recursive or quadratic reader these would overflow the stack or take minutes.
TEST(XmlDocument, BearsDeepAndHostileNesting) {
  constexpr size_t kCount = 100'000;
  CXMLDocument document;
  EXPECT_TRUE(document.Parse(Repeat(L"<a>", kCount) + Repeat(L"</a>", kCount)));

  // None of the end tags has a partner. Searching all open elements for each would take 100,000 *
  // 100,000 steps. As no a is ever closed, everything ends up on the top level, where the loop
  // below counts the c elements.
  EXPECT_FALSE(document.Parse(Repeat(L"<a><c/>", kCount) + Repeat(L"</b>", kCount)));
  size_t siblings = 0;
  while (document.FindElement(L"c")) ++siblings;
  EXPECT_EQ(siblings, kCount);
}

TEST(XmlDocument, BearsTruncatedAndDamagedText) {
  const std::wstring sound =
      L"<!DOCTYPE r [<!--c-->]><?p a='1'?><r a=\"&#x41;\" b=c d><e/><![CDATA[x]]><f>&lt;</f></r>";
  CXMLDocument document;
  // The root is closed by the very last character, so no shorter prefix can be well formed.
  for (size_t length = 0; length < sound.size(); ++length) EXPECT_FALSE(document.Parse(sound.substr(0, length)));

  // The default seed gives the same sequence in each run, so a failing round can be repeated.
  std::minstd_rand random;
  for (int round = 0; round < 1000; ++round) {
    std::wstring damaged = sound;
    // The replacements come from the text itself, which makes them likely to be brackets, quotes
    // and other markup.
    for (int i = 0; i < 4; ++i) damaged[random() % sound.size()] = sound[random() % sound.size()];
    document.Parse(damaged);
    size_t steps = 0;
    // Walks the whole tree without recursion: down where an element is found, otherwise up, until
    // the top cannot be left. An element costs two steps but takes at least three characters, as
    // in <a>, so a walk as long as the text means that the links run in a circle.
    for (; steps < sound.size() && (document.FindElement() ? document.EnterElement() : document.LeaveElement());
         ++steps) {
      document.GetAttributes();
      document.GetText();
    }
    ASSERT_LT(steps, sound.size()) << "the index has a loop: " << damaged;
  }
}

TEST(XmlEncodings, FindsTheEncodingOfAFile) {
  // A byte order mark beats the declared name, and a declared UTF-16 is not believed when the
  // bytes are plainly single. NUL characters and an odd last byte are dropped. The sv suffix keeps
  // the NULs, at which a plain literal would end.
  const std::pair<std::string_view, std::wstring_view> cases[] = {
      {"\xEF\xBB\xBF<?xml encoding='gbk'?>\xE4\xB8\xAD", L"<?xml encoding='gbk'?>中"},
      {"\xFF\xFE<\0\0\0\x2D\x4E?"sv, L"<中"},
      {"\xFE\xFF\0<\x4E\x2D"sv, L"<中"},
      {"<?XML Encoding='Windows-1251'?>\xC6", L"<?XML Encoding='Windows-1251'?>Ж"},
      {"<?xml encoding='nonsense'?>\xD6\xD0", L"<?xml encoding='nonsense'?>中"},
      {"<?xml encoding='UTF-16'?>\xE4\xB8\xAD", L"<?xml encoding='UTF-16'?>中"},
      {"<a>\0\xE4\xB8\xAD"sv, L"<a>中"},
      {" \xE4\xB8\xAD", L" 中"},
      {" \xB0\xA1", L" 啊"},  // no UTF-8, so ANSI, which the tests set to 936
      {"", L""},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(DecodeDocument(bytes), text);
  // The bytes 00 F6 01 00 read as 0x0001F600, low byte first. The lone FF at the end is no full
  // unit and is dropped.
  EXPECT_EQ(ConvertText("A\0\0\0\0\xF6\x01\0\xFF"sv, L"UTF-32LE"), L"A\U0001F600");
}

TEST(XmlEncodings, ReadsAnHtmlCharsetOnlyFromTheHead) {
  const std::wstring meta = L"<META http-equiv='content-type' content='text/html; Charset = big5;x'>";
  // The charset is read in any case and with blanks around the equals sign, and it ends at the
  // semicolon. It counts for an html root and before the head is closed, and an XML declaration
  // counts only at the very start of the text.
  EXPECT_EQ(GetDeclaredEncoding(L"<!DOCTYPE html> <HTML><head><meta name=a>" + meta), L"big5");
  EXPECT_EQ(GetDeclaredEncoding(L"<html><head></head>" + meta), L"");
  EXPECT_EQ(GetDeclaredEncoding(L"<root>" + meta), L"");
  EXPECT_EQ(GetDeclaredEncoding(L" <?xml encoding='big5'?>"), L"");
}

TEST(XmlEncodings, KnowsNamesAsAWholeAndInAnyCase) {
  // -1 means an unknown name, 0 that no name was given. Blanks at the end do not matter, but the
  // beginning of a known name or two names joined by a bar match nothing.
  const std::pair<const wchar_t*, int> cases[] = {
      {L"", 0},           {L"Shifft_JIS", 932},          {L"cp1256 ", 1256}, {L"X-SJIS", 932},
      {L"utf-32", 12000}, {L"UTF-32BE", kUtf32CodePage}, {L"gb231", -1},     {L"mac|macintosh", -1}};
  for (const auto& [name, codePage] : cases) EXPECT_EQ(GetEncodingCodePage(name), codePage) << name;
}

TEST(XmlEncodings, LoadsAFileOrLeavesTheDocumentEmpty) {
  const CScratchFolder folder;
  CXMLDocument document;
  ASSERT_TRUE(document.LoadFile(folder.Write(L"a.xml", "<?xml version=\"1.0\" encoding=\"GB2312\"?><r>\xD6\xD0</r>")));
  ASSERT_TRUE(document.FindElement());
  EXPECT_EQ(document.GetText(), L"中");

  // The document still holds the file loaded above, which a failed load must clear away.
  EXPECT_FALSE(document.LoadFile(folder.Path(L"missing.xml")));
  EXPECT_EQ(Outline(document), L"");
}

}  // namespace
}  // namespace tidex::test
