// The row of one finding: a tile with icon, name, status pill and check box. A row can exist without its tile, as the
// hidden findings do until the drawer shows them. UI thread.
#pragma once

#include <memory>
#include <optional>

#include "core/threads/DelayCall.h"
#include "core/threads/PostMsgHelper.h"
#include "core/ui/AtlAdviser.h"
#include "core/ui/SiteEventSink.h"
#include "page/animation/AnimMgr.h"
#include "page/controls/DrawIconCtrl.h"
#include "page/list/ListCallbacks.h"
#include "page/list/ListItem.h"
#include "page/list/ListItemStatus.h"
#include "page/list/TileLayout.h"
#include "win/Lifetime.h"

namespace tidex {

class CScanListItem final : public CBaseListItem,
                            public IPostMsgCallback,
                            private CSiteEventSink,
                            private IDrawIconCtrlCallback,
                            private IAnimateCallback {
 public:
  // The tile of a live row fades in. The owner may be null; without one the check cannot be changed.
  CScanListItem(IItem* item, bool live, IScanListItemCallback* owner);
  ~CScanListItem() override;

  // Builds the tile at the end of the line, in place of an earlier one. False when the theme lacks a part of it.
  bool Create(const CElement& line, TileHeight height);
  void DropTile();
  // Changes the look of the box alone.
  void ClearCheckBox();

  RowKind GetRowKind() const override { return RowKind::Item; }
  IItem* GetItem() const override { return m_item.Get(); }
  RowSelection Refresh() override;

  bool IsInteractive() const override { return m_interactive; }
  void SetInteractive(bool interactive) override { m_interactive = interactive; }

  RowState GetState() const override { return m_state; }
  void SetState(RowState state) override;
  void UpdateStatus(bool hover) override;
  void UpdateStatusIcon(const std::wstring& pictureName) override;

  BoxState GetCheckValue() const override { return m_checkValue; }
  void UpdateCheckValue(BoxState value) override;
  void SetCheck(bool checked) override;
  void SaveCheckState() override;
  void RestoreCheckState() override;

  bool IsSelectedToClean(bool* hasContent) const override;
  bool IsInCleanResult(bool* hasContent) const override;

 private:
  struct Parts : TileParts {
    CElement background;
    CElement scanLight;
  };

  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
  HRESULT OnSiteStateEvent(StateChange change, const CElement& sender) override;
  void OnIconHover(bool hovered, const CElement& icon) override;
  void OnIconClicked(const CElement& icon) override;
  void OnPostMsg(UINT code, void* data) override;
  void OnAnimateEnd(IAnimationStyle& style, int id, AnimationEnd end) override;

  bool FindParts();
  void LayOut(TileHeight height);
  void SetRowIcon();
  void ShowProgramIcon(const std::wstring& file);
  void ShowThemeIcon(const std::wstring& path);
  void ShowName();
  void FadeIn();
  void ShowScanLight(bool show);

  void UpdateStateText();
  void UpdateBackground();
  void OnStatusHover(bool hover);
  RowSelection SyncCheckBox();
  void SyncFromDetailRows();

  void OpenDetailsLater();
  void OnCheckToggled();
  bool ShouldClickCheck() const;
  // Nothing when the owner dealt with the item itself. The row may be gone by then.
  std::optional<bool> AskToCheck();

  const ComPtr<IItem> m_item;
  const bool m_live;
  IScanListItemCallback* const m_owner;

  std::optional<Parts> m_parts;  // while there is a tile
  std::unique_ptr<IListItemStatus> m_status;
  RowState m_state = RowState::Idle;
  BoxState m_checkValue = BoxState::Checked;
  BoxState m_savedBoxState = BoxState::Unchecked;
  bool m_interactive = true;
  bool m_hover = false;

  CAtlAdviser m_adviser;
  CAnimationScope m_fade{*this};
  ScopedDelayCall m_openDetails;
  win::CLifetime m_lifetime;
};

}  // namespace tidex
