/*
 * Shows the hidden rows of a group in a drawer below its own tiles, one batch at a time. Each
 * batch fills lines added to the tile area, puts an expand tile at the end while rows remain, and
 * then fits the panel around the result. The count of rows shown so far is the index at which the
 * next batch starts, so the callers must pass the same rows in the same order until the drawer is
 * closed. Close takes everything off again and resets that count.
 */
#include "page/list/HiddenTileDrawer.h"

#include <algorithm>
#include <utility>

#include "core/ui/Dpi.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/ResourceTable.h"
#include "page/list/GroupHeader.h"
#include "page/list/ScanList.h"
#include "page/list/ScanListItem.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

constexpr size_t kTilesPerBatch = 2 * kTilesPerLine;

// Pixels at 100%.
constexpr int kMargin = 22;
constexpr RECT kPanelInset = {40, 10, 35, 10};  // its top reaches up into the group's own tiles
constexpr int kFirstColumnCentre = 113;
constexpr int kColumnPitch = 112;
constexpr int kTileWidth = 96;

CScanListItem* AsItemRow(const std::unique_ptr<IListItem>& row) {
  return row->GetRowKind() == RowKind::Item ? static_cast<CScanListItem*>(row.get()) : nullptr;
}

}  // namespace

// The first batch is one short of two lines, which leaves room for the expand tile. If a line held
// 7 tiles, 20 hidden rows would come as 13 and then 7. The inner minimum keeps the unsigned
// difference from wrapping when more are shown than hidden.
size_t GetDrawerBatch(size_t shown, size_t hidden) {
  return std::min(shown == 0 ? kTilesPerBatch - 1 : kTilesPerBatch, hidden - std::min(shown, hidden));
}

int GetDrawerArrowLeft(int column, int arrowWidth) {
  // At 100%, column 2 has its centre at 113 + 224 = 337, so an arrow 20 wide starts at 327. Left
  // of the first column the step is a tile's width: column -1 gives 113 - 96 = 17.
  return ScaleForDpi(kFirstColumnCentre + (column >= 0 ? kColumnPitch : kTileWidth) * column) - arrowWidth / 2;
}

CHiddenTileDrawer::CHiddenTileDrawer(CElement header, CTileArea& area, IMoreListItemCallback& owner,
                                     const CSiteEventSink& sink)
    : m_header(std::move(header)), m_area(area), m_owner(owner), m_sink(sink) {}

LONG CHiddenTileDrawer::GetMargin() const {
  return IsOpen() ? ScaleForDpi(kMargin) : 0;
}

void CHiddenTileDrawer::ShowNextBatch(Rows hiddenRows, int column) {
  const size_t batch = GetDrawerBatch(m_shownCount, hiddenRows.size());
  if (batch == 0) return;
  if (!IsOpen()) {
    m_column = column;
    // Taken before any line is added, since the area grows afterwards and the panel's top is
    // derived from the old height.
    m_heightBefore = m_area.Rect().bottom - m_header.Rect().top;
  }

  // The expand tile leaves first, so that new tiles follow the last one directly and it can return
  // behind them.
  PlaceOnlyExpandTile(false);
  for (const auto& row : hiddenRows.subspan(m_shownCount, batch)) {
    // Tests the count before this row, so a line that the last batch left unfilled is filled up
    // before a new one is added.
    if (m_shownCount++ % kTilesPerLine == 0) m_lines.push_back(m_area.AddDrawerLine());
    if (CScanListItem* itemRow = AsItemRow(row)) itemRow->Create(m_lines.back(), TileHeight::Drawer);
  }
  PlaceOnlyExpandTile(m_shownCount < hiddenRows.size());
  // The area must have its new size before the panel is placed, as the panel's lower edge follows
  // the area's.
  m_area.Fit();
  if (m_panel || CreatePanel()) PlacePanel();
}

// The tile is kept while it is off the page, since its own click may be what takes it off.
void CHiddenTileDrawer::PlaceOnlyExpandTile(bool needed) {
  if (m_onlyExpandTile) {
    m_onlyExpandTile->MoveTo(needed ? m_lines.back() : CElement(), IListItem::kAppend);
  } else if (needed) {
    m_onlyExpandTile = std::make_unique<CMoreListItemOnlyExpand>(&m_owner);
    m_onlyExpandTile->Create(m_lines.back(), kOtherGroupId, TileHeight::Drawer);
  }
}

bool CHiddenTileDrawer::CreatePanel() {
  if (!m_panel.CopyFrom(GetListTemplates().drawer)) return false;
  m_panel->SetImage(GetCommonImage(L"IDR_MORE_BKG"));
  // At the first place the panel lies behind the header's other children, so the tiles stay
  // visible on it.
  m_header.Insert(0, *m_panel);

  m_putAway = m_panel->Find(GroupId::PutAway);
  if (m_putAway) {
    // Above the tile area, which would otherwise cover it.
    m_header.Append(m_putAway);
    m_putAway.SetImage(GetCommonImage(L"IDR_PUTAWAY_BTN"));
    m_adviser.Advise(m_putAway, m_sink);
  }
  return true;
}

void CHiddenTileDrawer::PlacePanel() {
  const RECT header = m_header.Rect();
  const RECT panel = {header.left + ScaleForDpi(kPanelInset.left),
                      header.top + m_heightBefore - ScaleForDpi(kPanelInset.top),
                      header.right - ScaleForDpi(kPanelInset.right),
                      m_area.Rect().bottom + GetMargin() - ScaleForDpi(kPanelInset.bottom)};
  m_panel->SetRect(panel);
  m_panel->Show();

  if (const CElement arrow = m_panel->Find(GroupId::DrawerArrow)) {
    arrow.SetImage(GetCommonImage(L"IDR_MORE_ARR"));
    MoveElementTo(arrow, header.left + GetDrawerArrowLeft(m_column, win::Width(arrow.Rect())), panel.top);
  }
  if (m_putAway) {
    // Astride the panel's lower edge.
    const RECT button = m_putAway.Rect();
    MoveElementTo(m_putAway, win::Center(panel).x - win::Width(button) / 2, panel.bottom - win::Height(button) / 2);
  }
}

void CHiddenTileDrawer::Close(Rows hiddenRows) {
  for (const auto& row : hiddenRows) {
    if (CScanListItem* itemRow = AsItemRow(row)) itemRow->DropTile();
  }
  // The expand tile is kept for the next opening, so it is taken out before its line goes.
  PlaceOnlyExpandTile(false);
  for (const CElement& line : std::exchange(m_lines, {})) DetachElement(line);
  m_shownCount = 0;
  m_area.Fit();

  m_adviser.UnadviseAll();
  // The button was moved from the panel to the header, so resetting the panel would not remove it.
  DetachElement(std::exchange(m_putAway, {}));
  m_panel.Reset();
}

void CHiddenTileDrawer::ShowPutAwayButton(bool show) {
  ShowElement(m_putAway, show);
}

}  // namespace tidex
