/*
 * Builds the tile that opens and closes a group's drawer. Create copies the template, finds its
 * three elements and places them, then lets SetExpanded fill in the picture and the texts that
 * belong to m_key. A click runs through OnSiteCommand to ToggleExpanded, which changes the look
 * first and then tells the owner; SetState changes the look alone.
 */
#include "page/list/MoreListItem.h"

#include <utility>

#include "core/ui/ResourceTable.h"
#include "core/usage/ClickStat.h"

namespace tidex {
namespace {

enum class Id { Button = 6239, FirstText = 6240, SecondText = 6273 };

// In both entries the second line reads the same whether the drawer is open or closed.
constexpr MoreItemInfo kKeyedTexts[] = {
    {L"101", L"IDS_MORE_ITEM_REG_UP_INFO", L"IDS_MORE_ITEM_SYS_INFO2", L"IDS_MORE_ITEM_REG_DOWN_INFO",
     L"IDS_MORE_ITEM_SYS_INFO2"},
    {L"301", L"IDS_MORE_ITEM_REG_UP_INFO", L"IDS_MORE_ITEM_REG_INFO2", L"IDS_MORE_ITEM_REG_DOWN_INFO",
     L"IDS_MORE_ITEM_REG_INFO2"},
};
constexpr MoreItemInfo kGeneralTexts = {L"", L"IDS_MORE_ITEM_UP_INFO", L"IDS_MORE_ITEM_UP_INFO2",
                                        L"IDS_MORE_ITEM_DOWN_INFO", L"IDS_MORE_ITEM_DOWN_INFO2"};

}  // namespace

const MoreItemInfo& FindMoreItemInfo(const std::wstring& key) {
  for (const MoreItemInfo& info : kKeyedTexts) {
    if (key == info.key) return info;
  }
  return kGeneralTexts;
}

void CMoreListItem::Create(const CElement& line, std::wstring key, TileHeight height) {
  m_key = std::move(key);
  if (!line || !m_tile.CopyFrom(GetListTemplates().moreRow)) return;
  m_button = m_tile->Find(Id::Button);
  m_firstText = m_tile->Find(Id::FirstText);
  m_secondText = m_tile->Find(Id::SecondText);
  // Without one of the three the tile is given up whole, and SetState then does nothing.
  if (!m_button || !m_firstText || !m_secondText) {
    m_tile.Reset();
    return;
  }

  const RECT tile = ApplyTileHeight(*m_tile, height);
  PlaceCentred(m_button, tile, kTileIconTop);
  PlaceAtLeft(m_firstText, tile, kTileNameTop);
  PlaceAtLeft(m_secondText, tile, kTileStatusTop);
  m_adviser.Advise(m_button, *this);
  // SetExpanded is virtual, so a derived tile fills in its own look here; this would not work from
  // the constructor.
  SetExpanded(m_expanded);
  JoinLine(line);
}

void CMoreListItem::SetState(RowState state) {
  if (!m_tile) return;
  if (state == RowState::Toggle) {
    SetExpanded(!m_expanded);
  } else if (state == RowState::Expanded || state == RowState::Collapsed) {
    SetExpanded(state == RowState::Expanded);
  }
}

void CMoreListItem::SetExpanded(bool expanded) {
  m_expanded = expanded;
  const MoreItemInfo& info = FindMoreItemInfo(m_key);
  m_button.SetImage(GetCommonImage(L"IDR_MORE_BTN"));
  m_firstText.SetText(LoadStringByName(expanded ? info.upText : info.downText));
  m_secondText.SetText(LoadStringByName(expanded ? info.upText2 : info.downText2));
}

HRESULT CMoreListItem::OnSiteCommand(ElementId id, const CElement& /*sender*/) {
  if (id == Id::Button && GetCursorInside(m_button)) ToggleExpanded();
  return S_OK;
}

HRESULT CMoreListItem::OnSiteStateEvent(StateChange, const CElement& /*sender*/) {
  return IsHoverEnabled() ? S_OK : E_ABORT;
}

void CMoreListItem::ToggleExpanded() {
  SetExpanded(!m_expanded);
  // The tile is the last of its line, so its column is the child count less one: in a line of
  // three it is 2.
  if (m_owner && m_line) m_owner->OnMoreClicked(m_key, m_expanded, m_line.ChildCount() - 1);
  GetClickStat().ReportClick(L"more_1");
}

// m_expanded is left untouched and stays false, so the owner hears false at every click.
void CMoreListItemOnlyExpand::SetExpanded(bool /*expanded*/) {
  m_button.SetImage(GetCommonImage(L"IDR_MORE_BTN2"));
  m_firstText.SetText(LoadStringByName(L"IDS_MORE_ITEM_LOOK"));
  m_secondText.Hide();
}

}  // namespace tidex
