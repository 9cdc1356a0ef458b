// The lines of tiles below a group's title row. UI thread.
#pragma once

#include <deque>

#include "core/ui/Element.h"
#include "page/list/TileLayout.h"

namespace tidex {

inline constexpr size_t kTilesPerLine = 7;

class CTileArea {
 public:
  // The area starts with the one line of its template.
  explicit CTileArea(CElement area);

  // The lines of the group's own tiles, in the order in which they fill.
  size_t GetLineCount() const { return m_lines.size(); }
  const CElement& GetLine(size_t index) const { return m_lines.at(index); }
  CElement AddLine(bool onTop);
  // Removes the last lines.
  void KeepLines(size_t count);
  // The line no longer counts, but stays on the page until the caller detaches it.
  void ReleaseLine(const CElement& line);

  // A line below all others that the caller looks after.
  CElement AddDrawerLine();

  // Makes the area as high as all its lines.
  void Fit();
  RECT Rect() const { return m_area.Rect(); }
  bool IsEmpty() const { return m_area.ChildCount() == 0; }

 private:
  CElement InsertLine(int index, TileHeight height);

  const CElement m_area;
  std::deque<CElement> m_lines;
};

}  // namespace tidex
