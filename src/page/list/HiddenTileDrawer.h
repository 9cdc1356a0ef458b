// The panel that opens below a group's tiles and shows its hidden findings, two lines at a time. The group resizes
// itself around it. UI thread.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/ui/AtlAdviser.h"
#include "page/list/MoreListItem.h"
#include "page/list/TileArea.h"

namespace tidex {

// How many of `hidden` tiles the next request adds to the `shown` ones. One place is kept for the tile that asks for
// more.
size_t GetDrawerBatch(size_t shown, size_t hidden);

// The left edge of the arrow, from the group's left edge, under the tile in that column.
int GetDrawerArrowLeft(int column, int arrowWidth);

class CHiddenTileDrawer {
 public:
  using Rows = std::span<const std::unique_ptr<IListItem>>;

  // `owner` hears the tile that asks for more, and `sink` the put-away button.
  CHiddenTileDrawer(CElement header, CTileArea& area, IMoreListItemCallback& owner, const CSiteEventSink& sink);

  bool IsOpen() const { return !m_lines.empty(); }
  // The header's height without the drawer.
  LONG GetHeightBefore() const { return m_heightBefore; }
  // What the header needs below the last line.
  LONG GetMargin() const;

  // Opens, or shows more. `column` is that of the tile that opened it.
  void ShowNextBatch(Rows hiddenRows, int column);
  void Close(Rows hiddenRows);
  void ShowPutAwayButton(bool show);

 private:
  void PlaceOnlyExpandTile(bool needed);
  bool CreatePanel();
  void PlacePanel();

  const CElement m_header;
  CTileArea& m_area;
  IMoreListItemCallback& m_owner;
  const CSiteEventSink& m_sink;

  size_t m_shownCount = 0;
  int m_column = 0;
  LONG m_heightBefore = 0;
  std::vector<CElement> m_lines;
  std::unique_ptr<CMoreListItemOnlyExpand> m_onlyExpandTile;
  CTemplateCopy m_panel;
  CElement m_putAway;
  CAtlAdviser m_adviser;
};

}  // namespace tidex
