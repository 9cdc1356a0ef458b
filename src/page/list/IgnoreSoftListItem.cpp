/*
 * Builds the tile that shows a group's hidden count and passes a click on it to the owner. Create
 * fills the tile and its parts before it subscribes to their events, and the event handlers rely
 * on that order because they use both without a check. UpdateCountText switches the pill between
 * the count and the details text.
 */
#include "page/list/IgnoreSoftListItem.h"

#include "core/ui/ResourceTable.h"
#include "page/list/ListItemStatus.h"
#include "page/list/ScanListGroup.h"
#include "win/Format.h"

namespace tidex {

void CMoreIgnoreSoftListItem::Create(const CElement& line, bool noArrow) {
  if (!line || !m_tile.CopyFrom(GetListTemplates().itemRow)) return;
  m_parts = TileParts::Find(*m_tile);
  // Without its parts the copy is dropped and m_parts stays empty, which turns later calls of
  // UpdateCountText, also through Refresh, into no-ops.
  if (!m_parts) {
    m_tile.Reset();
    return;
  }

  m_parts->checkBox.Hide();
  m_parts->LayOut(m_tile->Rect());
  m_parts->icon.SetImage(GetCommonImage(L"IDR_IGNORE_SOFT_PNG"));
  m_parts->name.SetText(LoadStringByName(L"IDS_IGNORE_TEXT"));
  const StatusPill pill{StatusPill::Colour::Green, noArrow ? StatusPill::Shape::NoArrow : StatusPill::Shape::Arrow};
  m_parts->SetStatusPicture(pill.PictureName());
  UpdateCountText(/*hover=*/false);
  JoinLine(line);

  for (const CElement& source : {*m_tile, m_parts->icon, m_parts->name, m_parts->statusPicture, m_parts->statusText}) {
    m_adviser.Advise(source, *this);
  }
}

RowSelection CMoreIgnoreSoftListItem::Refresh() {
  UpdateCountText(/*hover=*/false);
  return {};
}

void CMoreIgnoreSoftListItem::UpdateCountText(bool hover) {
  if (!m_parts) return;
  m_parts->statusText.SetText(
      hover ? kDetailsText : win::Format(LoadStringByName(L"IDS_IGNORE_COUNT_TEXT"), m_group.GetHiddenCount()));
}

HRESULT CMoreIgnoreSoftListItem::OnSiteCommand(ElementId, const CElement& /*sender*/) {
  if (!m_owner) return S_OK;
  // The callback may destroy this row, so the watch is taken before it and m_tile is touched
  // afterwards only if the row still lives.
  const auto alive = m_lifetime.Watch();
  m_owner->OnShowIgnoredPrograms(&m_group);
  if (alive) m_tile->SetImage(vistrel::kNoImage);
  return S_OK;
}

HRESULT CMoreIgnoreSoftListItem::OnSiteStateEvent(StateChange change, const CElement& sender) {
  if (!IsHoverEnabled()) return E_ABORT;
  const bool hover = change.Gained(vistrel::kStateHover);
  // When the hover moves from the tile to one of its parts, the tile loses the state while the
  // cursor is still inside, so the cursor test keeps the picture.
  m_tile->SetImage(hover || GetCursorInside(*m_tile) ? GetCommonImage(kTileHoverPicture) : vistrel::kNoImage);
  if (m_parts->IsStatusPill(sender)) UpdateCountText(hover);
  return S_OK;
}

}  // namespace tidex
