// One block of the scan list: the header of a category and the tiles of its findings, in lines of seven. The group owns
// its rows and its animations; destroying it ends them all and takes it off the page. UI thread.
//
// A live group is built during a scan: it and each of its lines grow in on top. While a line grows or shrinks, and
// while the group shrinks away, the group holds back the delayed-item queue.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/SiteEventSink.h"
#include "page/animation/AnimMgr.h"
#include "page/animation/MotionAnimations.h"
#include "page/list/GroupHeader.h"
#include "page/list/GroupTally.h"
#include "page/list/HiddenTileDrawer.h"
#include "page/list/ListAnimationIds.h"
#include "page/list/ListCallbacks.h"
#include "page/list/ListItem.h"
#include "page/list/PlaceholderListItems.h"
#include "page/list/TileArea.h"
#include "win/Lifetime.h"

namespace tidex {

class CScanList;

class CScanListGroup final : private CSiteEventSink, private IAnimateCallback, private IMoreListItemCallback {
 public:
  struct Options {
    bool live = false;
    // The header's place among the list element's children. Without one, a live group goes first and any other last.
    std::optional<int> childIndex;
    IScanListGroupCallback* owner = nullptr;
  };

  CScanListGroup(CScanList& list, IItem* category, std::unique_ptr<CGroupHeader> header, const Options& options);
  ~CScanListGroup() override;

  IItem* GetItem() const { return m_item.Get(); }
  const CElement& GetElement() const { return m_header->Element(); }
  bool IsSoftware() const;
  // Whether IScanListGroupCallback::OnGroupAnimationDone is still to come.
  bool IsGrowingIn() const { return m_headerGrowth != nullptr; }
  // For holding on to a group across a modal loop.
  win::WeakPtr<CScanListGroup> Weak() { return m_lifetime.Weak(this); }

  // The tiles of the findings, in display order.
  std::vector<IListItem*> GetVisibleRows() const;
  int GetRowCount() const { return static_cast<int>(m_visibleRows.size()); }
  bool ContainsRow(const IListItem* row) const { return FindRow(row).has_value(); }
  bool HasItemRow(const IListItem* row) const { return row && row->GetItem(); }
  // The findings without a tile; in the software group, the kept programs. A nonzero ignored count limits them.
  std::vector<IListItem*> GetHiddenRows() const;
  int GetHiddenCount() const;
  IListItem* GetMoreRow() const { return m_moreRow.get(); }

  LONGLONG GetTotalAmount() const { return m_tally.GetTotalAmount(); }
  // As in the summary text: for the software group a number of programs.
  LONGLONG GetSelectedSum() const { return m_tally.GetSelectedSum(m_item.Get()); }
  int CountCheckedTiles() const;
  int CountUncheckedEntries() const;

  // These four destroy the row when they answer true, and change nothing for a row that is not theirs.
  // A kept program becomes a finding again.
  bool RestoreIgnoredRow(IListItem* row);
  bool RemoveHiddenRow(IListItem* row);
  // A finding becomes a kept program.
  bool IgnoreRow(IListItem* row);
  // With `ignore` the user keeps the item; without, it is gone.
  bool RemoveRow(IListItem* row, bool ignore);

 private:
  friend class CScanList;

  // Building.
  void PlaceHeader(std::optional<int> childIndex);
  void CreateSeparator();
  CElement GetNextTileLine();
  void AddRow(std::unique_ptr<IListItem> row);
  void AddVisibleRow(std::unique_ptr<IListItem> row);
  void AddHiddenRow(std::unique_ptr<IListItem> row) { m_hiddenRows.push_back(std::move(row)); }
  std::vector<std::unique_ptr<IListItem>> TakeHiddenRows();
  void SetIgnoredCount(int count) { m_ignoredCount = count; }
  void FinishScanningLook();
  void ShowUnselectedRow();

  // The header.
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
  void SetIcon(const std::wstring& path);
  void ShowTexts(bool show) { m_header->ShowTexts(show); }
  void ShowCheckBox(bool show);
  bool IsCheckedAsWhole() const;
  void UpdateHeaderText();
  void ShowTally();
  void UpdateHiddenCountText();

  // Checks.
  void OnGroupCheckClicked();
  void OnItemCheckChanged(IItem* item, bool recompute);
  void RestoreDefaultChecks();
  void RefreshRow(IListItem& row);

  // Rows that come and go after the scan.
  std::optional<size_t> FindRow(const IListItem* row) const;
  std::optional<size_t> FindRowOfItem(IItem* item) const;
  void AddItemInOrder(IItem* item);
  void RemoveItemRow(IItem* item);
  void DestroyVisibleRow(size_t index);
  void RepackFrom(size_t index);
  void EnableRows(bool enable, bool withMoreRow);
  void EnableExpandControls(bool enable);

  // Movement, in ScanListGroupMotion.cpp.
  void GrowHeader();
  void GrowLine(const CElement& line);
  std::unique_ptr<CAnimationStyleResizeNB> StartGrowth(ListAnimation kind, const CElement& element, int durationMs);
  void SetExpanded(bool expanded, bool animate);
  void OnMoreRowClicked(bool expanded, int column);
  void OnMoreClicked(const std::wstring& key, bool expanded, int column) override;
  void OpenDrawer(int column);
  void CloseDrawer();
  void StartResize(ListAnimation kind, LONG height, bool animate);
  void FinishResize();
  void FadeOutFirstRow();
  void ShrinkLine(const CElement& line);
  // False when there is nothing to wait for. Otherwise the list destroys the group at the end.
  bool ShrinkAway();
  bool StartShrinking(ListAnimation kind, const CElement& element);
  void OnAnimateStep(IAnimationStyle& style, int id) override;
  void OnAnimateEnd(IAnimationStyle& style, int id, AnimationEnd end) override;

  LONG GetRestingHeight() const;
  void FitToLines();
  void ScrollIntoView();
  void HoldQueue();
  void ReleaseQueue();

  struct Resize {
    ListAnimation kind;
    int id;
  };

  CScanList& m_list;
  const CElement m_listElement;
  const ComPtr<IItem> m_item;
  const bool m_live;
  IScanListGroupCallback* const m_owner;

  const std::unique_ptr<CGroupHeader> m_header;
  CTemplateCopy m_separator;
  CTileArea m_area;
  CHiddenTileDrawer m_drawer;
  CGroupTally m_tally;
  bool m_expanded = true;
  int m_ignoredCount = 0;  // during a scan the hidden findings are only counted

  std::deque<std::unique_ptr<IListItem>> m_visibleRows;
  std::vector<std::unique_ptr<IListItem>> m_hiddenRows;
  std::vector<std::unique_ptr<IListItem>> m_fadingRows;
  std::unique_ptr<IListItem> m_moreRow;
  std::optional<CLoadingListItem> m_loadingRow;
  std::optional<CComponentNotSelectListItem> m_unselectedRow;

  std::unique_ptr<CAnimationStyleResizeNB> m_headerGrowth;
  std::vector<std::unique_ptr<CAnimationStyleResizeNB>> m_lineGrowths;
  std::optional<Resize> m_resize;  // of the header, by the user's click
  bool m_leaving = false;
  int m_queueHolds = 0;
  // Mends animations that called a freed group back: the scope removes every one the group started.
  CAnimationScope m_animations{*this};
  win::CLifetime m_lifetime;
};

}  // namespace tidex
