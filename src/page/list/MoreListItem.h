// The tiles that open a group's drawer of hidden findings. UI thread.
#pragma once

#include <string>

#include "core/ui/AtlAdviser.h"
#include "core/ui/SiteEventSink.h"
#include "page/list/ListCallbacks.h"
#include "page/list/ListItem.h"
#include "page/list/TileLayout.h"

namespace tidex {

// The names of a "more" tile's two lines of text. It offers "up" while the drawer is open.
struct MoreItemInfo {
  const wchar_t* key;
  const wchar_t* upText;
  const wchar_t* upText2;
  const wchar_t* downText;
  const wchar_t* downText2;
};

const MoreItemInfo& FindMoreItemInfo(const std::wstring& key);

// The last tile of a group; opens and closes the drawer.
class CMoreListItem : public CBaseListItem, private CSiteEventSink {
 public:
  explicit CMoreListItem(IMoreListItemCallback* owner) : m_owner(owner) {}

  // `key` is the group's id.
  void Create(const CElement& line, std::wstring key, TileHeight height);
  // Toggle, Expanded and Collapsed change the look; the owner is not told.
  void SetState(RowState state) override;

 protected:
  virtual void SetExpanded(bool expanded);

  CElement m_button;
  CElement m_firstText;
  CElement m_secondText;

 private:
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
  HRESULT OnSiteStateEvent(StateChange change, const CElement& sender) override;
  void ToggleExpanded();

  IMoreListItemCallback* const m_owner;
  std::wstring m_key;
  bool m_expanded = false;
  CAtlAdviser m_adviser;
};

// The last tile of the drawer; every click asks for more.
class CMoreListItemOnlyExpand final : public CMoreListItem {
 public:
  using CMoreListItem::CMoreListItem;

 private:
  void SetExpanded(bool expanded) override;
};

}  // namespace tidex
