// The children, or the lines, of an element. Their indexes and arranged places are worked out only as far as somebody
// asks, so that filling, changing or emptying a long list row by row stays linear. UI thread.
#pragma once

#include <utility>
#include <vector>

#include "vistrel/theme/Definition.h"
#include "win/Com.h"

namespace vistrel {

class CElement;

struct Arrangement {
  Layout layout;
  RECT area;  // within the owner; the arranged direction is open-ended
  int gap;
};

class CChildList {
 public:
  size_t Count() const { return m_entries.size(); }
  CElement& At(size_t index) const { return *m_entries[index].element.Get(); }
  // `child` must be in the list.
  size_t IndexOf(const CElement& child);
  std::vector<ComPtr<CElement>> Snapshot() const;

  void Insert(size_t index, CElement& child);
  void Erase(const CElement& child);
  // The same elements in another order.
  void Reorder(const std::vector<ComPtr<CElement>>& order);

  bool IsArranged() const { return m_arranged == Count(); }
  void UnarrangeFrom(size_t index) { m_arranged = std::min(m_arranged, index); }
  void ArrangeFirst(size_t count, const Arrangement& how);
  // Arranges no more than it takes to tell whether the elements reach as far as `position`.
  bool Reaches(LONG position, const Arrangement& how);
  // Where the last element ends.
  LONG ArrangeAll(const Arrangement& how);
  // The index range of the arranged elements that reach into a stretch of the arranged direction.
  std::pair<size_t, size_t> Between(LONG start, LONG end) const;

 private:
  struct Entry {
    ComPtr<CElement> element;
    LONG next = 0;  // where the following element begins
  };

  void ChangedAt(size_t index);

  std::vector<Entry> m_entries;
  size_t m_numbered = 0;
  size_t m_arranged = 0;
};

}  // namespace vistrel
