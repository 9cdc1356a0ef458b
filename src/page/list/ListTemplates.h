// The hidden elements of the page that groups and rows are copied from, and the owner of such a copy. UI thread.
#pragma once

#include "core/ui/Element.h"

namespace tidex {

struct ListTemplates {
  // The templates below a panel's element; those that the theme lacks stay empty.
  static ListTemplates Find(const CElement& panel);

  CElement header;
  CElement separator;
  CElement itemRow;  // also the tile of the kept programs
  CElement moreRow;
  CElement loadingRow;
  CElement unselectedRow;
  CElement drawer;
};

// Filled by CScanList::Init and emptied by CScanList::Uninit.
ListTemplates& GetListTemplates();

// A copy of a template that leaves the page with its owner.
class CTemplateCopy {
 public:
  CTemplateCopy() = default;
  ~CTemplateCopy() { Reset(); }
  CTemplateCopy(const CTemplateCopy&) = delete;
  CTemplateCopy& operator=(const CTemplateCopy&) = delete;

  // Replaces the copy. The new one is hidden and lies beside its template. False when none can be made.
  bool CopyFrom(const CElement& source);
  void Reset();

  explicit operator bool() const { return static_cast<bool>(m_element); }
  CElement& operator*() { return m_element; }
  const CElement& operator*() const { return m_element; }
  const CElement* operator->() const { return &m_element; }

 private:
  CElement m_element;
};

// Takes the element out of its parent, when it has one. Never throws.
void DetachElement(const CElement& element);

}  // namespace tidex
