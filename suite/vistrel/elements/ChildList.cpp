#include "vistrel/elements/ChildList.h"

#include <algorithm>

#include "vistrel/elements/Element.h"

namespace vistrel {

size_t CChildList::IndexOf(const CElement& child) {
  while (child.m_index >= Count() || &At(child.m_index) != &child) {
    At(m_numbered).m_index = m_numbered;
    ++m_numbered;
  }
  return child.m_index;
}

std::vector<ComPtr<CElement>> CChildList::Snapshot() const {
  std::vector<ComPtr<CElement>> elements;
  elements.reserve(Count());
  for (const Entry& entry : m_entries) elements.push_back(entry.element);
  return elements;
}

void CChildList::ChangedAt(size_t index) {
  m_numbered = std::min(m_numbered, index);
  UnarrangeFrom(index);
}

void CChildList::Insert(size_t index, CElement& child) {
  index = std::min(index, Count());
  m_entries.insert(m_entries.begin() + index, {&child});
  child.m_index = index;
  ChangedAt(index);
}

void CChildList::Erase(const CElement& child) {
  const size_t index = IndexOf(child);
  m_entries.erase(m_entries.begin() + index);
  ChangedAt(index);
}

void CChildList::Reorder(const std::vector<ComPtr<CElement>>& order) {
  for (size_t index = 0; index < Count(); ++index) m_entries[index].element = order[index];
  ChangedAt(0);
}

void CChildList::ArrangeFirst(size_t count, const Arrangement& how) {
  const LONG first = how.layout == Layout::Row ? how.area.left : how.area.top;
  for (; m_arranged < count; ++m_arranged) {
    const LONG start = m_arranged == 0 ? first : m_entries[m_arranged - 1].next;
    CElement& child = At(m_arranged);
    const LONG length = child.TakePlace(how, start);
    m_entries[m_arranged].next = child.IsVisible() ? start + length + how.gap : start;
  }
}

bool CChildList::Reaches(LONG position, const Arrangement& how) {
  const auto reached = [&] { return m_arranged > 0 && m_entries[m_arranged - 1].next - how.gap >= position; };
  while (!reached() && !IsArranged()) ArrangeFirst(m_arranged + 1, how);
  return reached();
}

LONG CChildList::ArrangeAll(const Arrangement& how) {
  ArrangeFirst(Count(), how);
  return m_entries.empty() ? 0 : std::max<LONG>(0, m_entries.back().next - how.gap);
}

std::pair<size_t, size_t> CChildList::Between(LONG start, LONG end) const {
  const size_t first = std::ranges::upper_bound(m_entries, start, {}, &Entry::next) - m_entries.begin();
  const size_t last = std::ranges::lower_bound(m_entries, end, {}, &Entry::next) - m_entries.begin();
  return {first, std::min(last + 1, Count())};
}

}  // namespace vistrel
