// One row of the scan list, and the base of all rows. Most rows show as a tile in a line of their group, which owns
// them; a row takes its tile with it when it goes. UI thread.
#pragma once

#include <tidex/Item.h>

#include <string>

#include "core/ui/Element.h"
#include "page/list/ListTemplates.h"
#include "page/list/RowSelection.h"

namespace tidex {

enum class RowKind {
  Item = 0,
  More = 1,  // the last tile of a group, which leads to its hidden rows
  KeptProgram = 3,
};

enum class RowState {
  None = 0,
  // Orders to a "more" tile.
  Toggle = 100,
  Expanded = 101,
  Collapsed = 102,
  // States of an item row.
  Scanning = 103,
  Cleaning = 104,
  Idle = 105,
};

class IListItem {
 public:
  static constexpr int kAppend = -1;

  virtual ~IListItem() = default;

  virtual RowKind GetRowKind() const = 0;
  // Null for a "more" tile.
  virtual IItem* GetItem() const = 0;
  // Shows the item's present state and answers it.
  virtual RowSelection Refresh() = 0;

  // The tile and its line; empty while the row has none.
  virtual CElement& GetSiteRef() = 0;
  virtual CElement& GetParentSiteRef() = 0;
  // An empty parent takes the tile off the page.
  virtual void MoveTo(CElement parent, int index) = 0;

  // A row that is not interactive is grey, and takes no clicks.
  virtual bool IsInteractive() const = 0;
  virtual void SetInteractive(bool interactive) = 0;
  virtual void SetHoverEnabled(bool enabled) = 0;

  virtual RowState GetState() const = 0;
  virtual void SetState(RowState state) = 0;
  // Chooses the status pill's picture anew, and applies one by name.
  virtual void UpdateStatus(bool hover) = 0;
  virtual void UpdateStatusIcon(const std::wstring& pictureName) = 0;

  virtual bool HasCheckBox() const = 0;
  virtual void SetHasCheckBox(bool hasCheckBox) = 0;
  virtual BoxState GetCheckValue() const = 0;
  // Any other value than the present one makes the row read its item again.
  virtual void UpdateCheckValue(BoxState value) = 0;
  // Follows a check that the caller has just given to the item, stores it as the user's choice and tells the owner.
  virtual void SetCheck(bool checked) = 0;
  // Keep the look of the box across a move.
  virtual void SaveCheckState() = 0;
  virtual void RestoreCheckState() = 0;

  // IsItemSelectedToClean and IsItemInCleanResult of the item.
  virtual bool IsSelectedToClean(bool* hasContent) const = 0;
  virtual bool IsInCleanResult(bool* hasContent) const = 0;
};

// The row that shows the item as a tile, or null.
inline IListItem* GetItemRow(IItem* item) {
  return item ? static_cast<IListItem*>(item->GetUserData()) : nullptr;
}

class CBaseListItem : public IListItem {
 public:
  RowKind GetRowKind() const override { return RowKind::More; }
  IItem* GetItem() const override { return nullptr; }
  RowSelection Refresh() override { return {}; }

  CElement& GetSiteRef() override { return *m_tile; }
  CElement& GetParentSiteRef() override { return m_line; }
  void MoveTo(CElement parent, int index) override;

  bool IsInteractive() const override { return true; }
  void SetInteractive(bool) override {}
  void SetHoverEnabled(bool enabled) override { m_hoverEnabled = enabled; }

  RowState GetState() const override { return RowState::None; }
  void SetState(RowState) override {}
  void UpdateStatus(bool) override {}
  void UpdateStatusIcon(const std::wstring&) override {}

  bool HasCheckBox() const override { return m_hasCheckBox; }
  void SetHasCheckBox(bool hasCheckBox) override { m_hasCheckBox = hasCheckBox; }
  BoxState GetCheckValue() const override { return BoxState::Unchecked; }
  void UpdateCheckValue(BoxState) override {}
  void SetCheck(bool) override {}
  void SaveCheckState() override {}
  void RestoreCheckState() override {}

  bool IsSelectedToClean(bool*) const override { return false; }
  bool IsInCleanResult(bool*) const override { return false; }

 protected:
  CBaseListItem() = default;

  bool IsHoverEnabled() const { return m_hoverEnabled; }
  // Shows the finished tile as the last of the line.
  void JoinLine(const CElement& line);

  CTemplateCopy m_tile;
  CElement m_line;

 private:
  bool m_hasCheckBox = true;
  bool m_hoverEnabled = true;
};

}  // namespace tidex
