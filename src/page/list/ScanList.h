// The one list of findings that the page shows: a scrolling element with a group for each scanned category. The
// scanning panel fills it, the result panel fills it anew, and the cleaning panel empties it. It owns its groups, and
// they own their rows. UI thread.
//
// Rows hold references to their items, so the list must be cleared before the data engine is closed.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/ui/AtlAdviser.h"
#include "data/items/ItemBase.h"
#include "page/list/ListCallbacks.h"
#include "page/list/ListTemplates.h"
#include "page/list/ScanListGroup.h"
#include "page/list/ScanListItem.h"
#include "page/list/ScanSummary.h"

namespace tidex {

// The group of what was not scanned or had nothing to clean. It follows all others and is never cleaned.
inline constexpr wchar_t kOtherGroupId[] = L"id_other_group";

class CScanList final : private CSiteEventSink, private IMoreListItemCallback {
 public:
  static CScanList& GetInstance();

  // --- The element. Before Init these do nothing.

  // False without the element, the header or the item-row template, and when the list is initialised already.
  bool Init(const CElement& listElement, const ListTemplates& templates, const RECT& rect);
  // Lets go of the page's elements and of the callbacks, so that another page may call Init.
  void Uninit();
  bool IsInitialised() const { return static_cast<bool>(m_element); }
  const CElement& GetElement() const { return m_element; }
  bool MoveToParent(const CElement& parent);
  void Show(bool show);
  // A disabled list takes no input and hides its scroll bar.
  void Enable(bool enable);
  // Shows or hides the scroll bar alone.
  void SetElementAttribute2033(bool scrollBarShown);
  // Ends a scroll that is still running.
  void ClearElementAttribute2039();
  void ScrollToTop();

  // For the rows made from now on. Either may be null, and must otherwise outlive them.
  void SetRowCallbacks(IScanListItemCallback* rowOwner, IMoreIgnoreSoftListItemCallback* keptProgramsOwner);
  IScanListItemCallback* GetRowCallback() const { return m_rowOwner; }
  // Whether the tile of the kept programs is drawn as one that cannot be opened.
  void SetIgnoreRowNoArrow(bool noArrow) { m_ignoreRowNoArrow = noArrow; }
  bool GetIgnoreRowNoArrow() const { return m_ignoreRowNoArrow; }

  // --- Building. An id that names no group answers false and changes nothing.

  // `offset` moves the title and icon sideways. False when the category has a group, or none can be built.
  bool AddGroup(IItem* category, int offset, bool live, IScanListGroupCallback* owner);
  // A cleanable item gets a tile; any other becomes a hidden row.
  bool AddItem(const std::wstring& groupId, IItem* item, bool live);
  // For a finding that gets no row.
  void CountHiddenItem(const std::wstring& groupId) { ++m_hiddenCounts[groupId]; }
  // The category has no more findings.
  bool FinishGroup(IItem* category);
  bool ShowGroupTexts(bool show, IItem* category);
  // Also starts the ring around the icon, which turns until the group is finished.
  bool SetGroupIcon(const std::wstring& groupId, const std::wstring& imagePath);

  bool CreateOtherGroup(const std::wstring& id, const std::wstring& title, int offset);
  // Gathers the hidden rows of all groups but the software group in the other group's drawer, and finishes that group.
  // False when there are none.
  bool FillOtherGroup();

  // While on, new groups go before the old ones, which DropOldGroups then removes as the second half of the list.
  void SetReplaceMode(bool on);
  bool DropOldGroups();
  void Clear();

  // --- Choosing.

  // Shows the item's new check; with `recompute`, its new amount too. A plug-in group gets or loses its tile.
  bool OnItemCheckChanged(IItem* item, bool recompute);
  void RestoreDefaultChecks();
  void RefreshRowStatus();
  void EnableAllRows(bool enable);
  bool EnableGroupRows(const std::wstring& groupId, bool enable, bool withMoreRow);
  // Without animation.
  void SetAllExpanded(bool expanded);

  // --- Cleaning. The list holds back the delayed-item queue by itself for as long as a line or group shrinks.

  bool MarkFirstRowCleaning();
  // A group that loses its last row stays on the page until RemoveFirstGroup.
  bool RemoveFirstRow();
  void RemoveFirstGroup();
  // Without animation.
  bool RemoveItemRow(IItem* item);

  // --- Queries. Only FindGroup knows the other group.

  CScanListGroup* FindGroup(const std::wstring& id) const;
  CScanListGroup* FindGroupById(const std::wstring& id) const;
  // Only compares the pointer.
  CScanListGroup* FindGroupOfRow(const IListItem* row) const;
  int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
  int GetRowCount() const;
  int CountUncheckedEntries() const;
  std::vector<IItem*> CollectGroupItems() const;
  std::vector<IItem*> CollectCheckedItems() const;
  bool HasSelectedRow() const;
  // False when all there is to see are kept programs and trusted plug-ins.
  bool HasResults() const;

  // --- Totals over the data engine's categories; see ScanSummary.h.

  ItemList CollectCategories() const;
  bool HasSelectedEngineItem() const { return HasSelectedFinding(CollectCategories()); }
  void FillScanSummary(ScanSummary& summary) const { SumScanFindings(CollectCategories(), summary); }
  void FillFoundSummary(ScanSummary& summary) const { SumFoundFindings(CollectCategories(), summary); }
  void FillSelectionSummary(SelectionSummary& summary) const { SumSelection(CollectCategories(), summary); }
  // The summary of the last scan, which the list only keeps for the panels.
  ScanSummary& LastScanSummary() { return m_lastScanSummary; }

 private:
  friend class CScanListGroup;

  CScanList() = default;

  HRESULT OnSiteEvent(UINT message, WPARAM wParam, LPARAM lParam, const CElement& sender) override;
  void OnMoreClicked(const std::wstring& key, bool expanded, int column) override;

  std::unique_ptr<CScanListGroup> CreateGroup(IItem* category, int offset, const CScanListGroup::Options& options);
  int GetChildIndexOfGroup(size_t groupIndex) const;
  void AddItemToGroup(CScanListGroup& group, IItem* item, bool live);
  std::unique_ptr<IListItem> CreateRow(bool live, IItem* item, CScanListGroup& group);
  std::unique_ptr<IListItem> CreateMoreRow(CScanListGroup& group);
  void SetScanningRow(CScanListItem* row);
  void ForgetScanProgress();
  void TakeOutFirstGroup();
  void DestroyLeavingGroup(const CScanListGroup* group);
  // Before tiles move away from under the pointer.
  void ResetPointerAndFocus();

  CElement m_element;
  CAtlAdviser m_adviser;
  IScanListItemCallback* m_rowOwner = nullptr;
  IMoreIgnoreSoftListItemCallback* m_keptProgramsOwner = nullptr;
  bool m_ignoreRowNoArrow = false;

  std::deque<std::unique_ptr<CScanListGroup>> m_groups;
  std::unique_ptr<CScanListGroup> m_otherGroup;
  std::unique_ptr<CScanListGroup> m_groupToRemove;               // emptied by the clean
  std::vector<std::unique_ptr<CScanListGroup>> m_leavingGroups;  // shrinking away

  win::WeakPtr<CScanListItem> m_scanningRow;
  std::map<std::wstring, int> m_hiddenCounts;
  bool m_replaceMode = false;
  size_t m_insertIndex = 0;
  ScanSummary m_lastScanSummary;
};

}  // namespace tidex
