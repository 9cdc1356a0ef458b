/*
 * Moves a row's tile between lines and shows a newly built one.
 */
#include "page/list/ListItem.h"

#include <utility>

namespace tidex {

void CBaseListItem::MoveTo(CElement parent, int index) {
  if (!m_tile) return;
  SaveCheckState();
  DetachElement(*m_tile);
  m_line = std::move(parent);
  if (m_line) {
    // The tile is already detached here, so ChildCount leaves it out and kAppend gives the place
    // after the last remaining child.
    m_line.Insert(index == kAppend ? m_line.ChildCount() : index, *m_tile);
    m_line.Relayout();
  }
  RestoreCheckState();
}

void CBaseListItem::JoinLine(const CElement& line) {
  m_line = line;
  m_tile->Show();
  m_line.Append(*m_tile);
  m_line.Relayout();
}

}  // namespace tidex
