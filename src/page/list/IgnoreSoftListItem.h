// The rows of the programs that the user chose to keep, and the one tile that stands for them all. UI thread.
#pragma once

#include <optional>

#include "core/ui/AtlAdviser.h"
#include "core/ui/SiteEventSink.h"
#include "page/list/ListCallbacks.h"
#include "page/list/ListItem.h"
#include "page/list/TileLayout.h"
#include "win/Lifetime.h"

namespace tidex {

// One kept program. It has no tile: the dialog that lists these rows may keep its own element in GetSiteRef.
class CIgnoreSoftListItem final : public CBaseListItem {
 public:
  explicit CIgnoreSoftListItem(IItem* item) : m_item(item) {}

  RowKind GetRowKind() const override { return RowKind::KeptProgram; }
  IItem* GetItem() const override { return m_item.Get(); }
  CElement& GetSiteRef() override { return m_dialogRow; }

 private:
  const ComPtr<IItem> m_item;
  CElement m_dialogRow;
};

// The last tile of the software group: counts the kept programs and opens their list.
class CMoreIgnoreSoftListItem final : public CBaseListItem, private CSiteEventSink {
 public:
  // The group owns this row.
  CMoreIgnoreSoftListItem(CScanListGroup& group, IMoreIgnoreSoftListItemCallback* owner)
      : m_group(group), m_owner(owner) {}

  void Create(const CElement& line, bool noArrow);
  RowSelection Refresh() override;

 private:
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
  HRESULT OnSiteStateEvent(StateChange change, const CElement& sender) override;
  void UpdateCountText(bool hover);

  CScanListGroup& m_group;
  IMoreIgnoreSoftListItemCallback* const m_owner;
  std::optional<TileParts> m_parts;
  CAtlAdviser m_adviser;
  win::CLifetime m_lifetime;
};

}  // namespace tidex
