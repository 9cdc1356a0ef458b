#include "page/list/TileArea.h"

#include <algorithm>
#include <utility>

#include "core/ui/ElementFactory.h"
#include "page/list/GroupHeader.h"
#include "page/list/ListTemplates.h"
#include "win/Geometry.h"

namespace tidex {

CTileArea::CTileArea(CElement area) : m_area(std::move(area)), m_lines{m_area.Require(GroupId::Line)} {}

CElement CTileArea::AddLine(bool onTop) {
  return m_lines.emplace_back(InsertLine(onTop ? 0 : static_cast<int>(m_lines.size()), TileHeight::Full));
}

CElement CTileArea::AddDrawerLine() {
  return InsertLine(m_area.ChildCount(), TileHeight::Drawer);
}

CElement CTileArea::InsertLine(int index, TileHeight height) {
  const CElement line = CloneElement(GetListTemplates().header.Require(GroupId::Line));
  ApplyTileHeight(line, height);
  m_area.Insert(index, line);
  return line;
}

void CTileArea::KeepLines(size_t count) {
  for (; m_lines.size() > count; m_lines.pop_back()) DetachElement(m_lines.back());
}

void CTileArea::ReleaseLine(const CElement& line) {
  if (const auto found = std::ranges::find(m_lines, line); found != m_lines.end()) m_lines.erase(found);
}

void CTileArea::Fit() {
  m_area.Relayout();
  const CElement last = m_area.ChildAt(m_area.ChildCount() - 1);
  SetElementHeight(m_area, last ? last.Rect().bottom - m_area.Rect().top : 0);
}

}  // namespace tidex
