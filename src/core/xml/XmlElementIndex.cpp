#include "core/xml/XmlElementIndex.h"

#include <map>
#include <string>
#include <vector>

namespace tidex {
namespace {

// The elements whose end tag is still to come, the document itself first.
class COpenElements {
 public:
  struct Entry {
    XmlElemId id;
    XmlElemPos* element;
    std::wstring_view name;
  };

  COpenElements(XmlElemPos& root, XmlNameCase nameCase) : m_nameCase(nameCase), m_stack{{kXmlRoot, &root, {}}} {}

  size_t Depth() const { return m_stack.size() - 1; }
  const Entry& operator[](size_t depth) const { return m_stack[depth]; }
  const Entry& Innermost() const { return m_stack.back(); }

  void Push(const Entry& entry) { m_stack.push_back(entry); }

  void PopTo(size_t depth) {
    for (; m_countedDepth > depth; --m_countedDepth) --m_nameCounts[KeyOf(m_stack[m_countedDepth].name)];
    m_stack.resize(depth + 1);
  }

  // The depth of the innermost element of that name; 0 when none is open.
  size_t Find(std::wstring_view name) {
    size_t depth = Depth();
    if (depth == 0 || XmlNamesEqual(m_stack[depth].name, name, m_nameCase)) return depth;
    if (!IsOpen(name)) return 0;
    while (!XmlNamesEqual(m_stack[depth].name, name, m_nameCase)) --depth;
    return depth;
  }

 private:
  // Spares each stray end tag a walk of the whole stack. Well-formed text never gets here, and so counts nothing.
  bool IsOpen(std::wstring_view name) {
    while (m_countedDepth < Depth()) ++m_nameCounts[KeyOf(m_stack[++m_countedDepth].name)];
    const auto found = m_nameCounts.find(KeyOf(name));
    return found != m_nameCounts.end() && found->second > 0;
  }

  std::wstring KeyOf(std::wstring_view name) const {
    return m_nameCase == XmlNameCase::Exact ? std::wstring(name) : ToAsciiLower(name);
  }

  const XmlNameCase m_nameCase;
  std::vector<Entry> m_stack;
  std::map<std::wstring, size_t> m_nameCounts;  // of the entries 1 to m_countedDepth
  size_t m_countedDepth = 0;
};

}  // namespace

class CXmlElementIndex::CBuilder {
 public:
  CBuilder(CXmlElementIndex& index, std::wstring_view text, XmlNameCase nameCase)
      : m_index(index), m_text(text), m_open(index.At(kXmlRoot), nameCase) {}

  // Answers whether all markup was sound.
  bool Run() {
    CXmlTokenizer tokenizer(m_text);
    for (XmlNode node; (node = tokenizer.ParseNode()).type != XmlNodeType::EndOfDocument;) {
      if (node.type == XmlNodeType::StartTag || node.type == XmlNodeType::EmptyElement) {
        AddElement(node);
      } else if (node.type == XmlNodeType::EndTag) {
        EndElement(node.text);
      } else if (node.type == XmlNodeType::SyntaxError) {
        m_isSound = false;
      }
    }
    CloseUnendedInside(0);
    return m_isSound;
  }

 private:
  uint32_t OffsetOf(std::wstring_view node) const { return node.data() - m_text.data(); }

  void AddElement(const XmlNode& tag) {
    const XmlElemId id = ++m_lastId;
    XmlElemPos& parent = *m_open.Innermost().element;
    XmlElemPos& element = m_index.Append();
    element.start = OffsetOf(tag.text);
    element.length = element.startTagLength = tag.text.size();
    element.parent = m_open.Innermost().id;
    (parent.lastChild == kXmlNone ? parent.firstChild : m_index.At(parent.lastChild).nextSibling) = id;
    parent.lastChild = id;
    if (tag.type == XmlNodeType::StartTag) m_open.Push({id, &element, GetXmlTagName(tag.text)});
  }

  void EndElement(std::wstring_view endTag) {
    const size_t depth = m_open.Find(GetXmlTagName(endTag));
    if (depth == 0) {
      m_isSound = false;
      return;
    }
    CloseUnendedInside(depth);
    XmlElemPos& element = *m_open[depth].element;
    element.endTagLength = endTag.size();
    element.length = OffsetOf(endTag) + endTag.size() - element.start;
    m_open.PopTo(depth - 1);
  }

  // An unended element is only its start tag, and its children become its siblings. Going from the outside in, each
  // child moves once, straight to the element at `depth`.
  void CloseUnendedInside(size_t depth) {
    const COpenElements::Entry& parent = m_open[depth];
    for (size_t inner = depth + 1; inner <= m_open.Depth(); ++inner) {
      m_isSound = false;
      XmlElemPos& unended = *m_open[inner].element;
      if (unended.firstChild == kXmlNone) continue;
      for (XmlElemId id = unended.firstChild; id != kXmlNone; id = m_index.At(id).nextSibling) {
        m_index.At(id).parent = parent.id;
      }
      unended.nextSibling = unended.firstChild;
      parent.element->lastChild = unended.lastChild;
      unended.firstChild = unended.lastChild = kXmlNone;
    }
  }

  CXmlElementIndex& m_index;
  const std::wstring_view m_text;
  COpenElements m_open;
  XmlElemId m_lastId = kXmlRoot;
  bool m_isSound = true;
};

XmlElemPos& CXmlElementIndex::Append() {
  if (m_pages.empty() || m_pages.back().size() == kPageSize) m_pages.emplace_back().reserve(kPageSize);
  return m_pages.back().emplace_back();
}

bool CXmlElementIndex::ParseElements(std::wstring_view text, XmlNameCase nameCase) {
  m_pages.clear();
  XmlElemPos& root = Append();
  root.length = text.size();
  const bool isSound = CBuilder(*this, text, nameCase).Run();
  return isSound && root.firstChild != kXmlNone && root.firstChild == root.lastChild;
}

}  // namespace tidex
