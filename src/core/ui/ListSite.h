// A scrolling list that is filled row by row, and that a theme may leave out: without an element the queries answer
// "nothing" and the changes are skipped. UI thread.
#pragma once

#include "core/ui/Element.h"

namespace tidex {

class CListSite {
 public:
  // Keeps the element and makes it scroll its rows smoothly. False for an empty one.
  bool SetupListSite(const CElement& list);
  const CElement& Element() const { return m_list; }

  RECT GetSiteRect() const;
  void AppendChildSite(const CElement& row) const;
  // Closes the gap too.
  void RemoveChildSite(const CElement& row) const;
  int GetChildSiteCount() const;
  CElement GetChildSiteAt(int index) const;
  CElement GetScrollBarSite() const;

 private:
  CElement m_list;
};

// Makes the list's scroll bar transparent.
void SetListSiteAttribute2033(const CElement& list);

}  // namespace tidex
