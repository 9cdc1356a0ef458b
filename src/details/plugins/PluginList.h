// The list of the plug-in clean detail dialog: one row for each plug-in of a group, with its score, the share of users
// who removed it and a block of details that folds out, under a header whose cells sort the rows. The rows show how a
// clean stands; the dialog decides when. UI thread only.
#pragma once

#include <tidex/Item.h>

#include <map>
#include <vector>

#include "core/ui/SiteEventSink.h"
#include "core/ui/VistrelUIBase.h"
#include "data/items/ItemBase.h"
#include "page/controls/FiveStarScoreCtrl.h"

namespace tidex {

enum class PluginSortKey {
  Company = 1,  // no cell sorts by it
  Score = 2,
  CleanRatio = 3,
};

// The values by which two plug-ins are ordered.
struct PluginSortFacts {
  bool votable = false;
  float score = 0;
  int cleanRatio = 0;
  int groupIndex = 0;
  std::wstring company;
};

PluginSortFacts ReadPluginSortFacts(IItem* plugin);

// The plug-ins of a group, in child order. Only plug-ins themselves: the rows never stand for a whole group.
ItemList GetGroupPlugins(IItem* group);

// Negative when `a` goes first. Ties answer +1, which keeps the order of a stable sort. Plug-ins without a score come
// first in both directions, and those that nobody removed last.
int ComparePluginFacts(PluginSortKey key, bool ascending, const PluginSortFacts& a, const PluginSortFacts& b);

class CPluginList final : private Isite_sort {
 public:
  CPluginList(const CVistrelUIBase& page, const CSiteEventSink& sink) : m_page(page), m_sink(sink) {}
  // The list keeps no reference to its sort callback.
  ~CPluginList();
  CPluginList(const CPluginList&) = delete;
  CPluginList& operator=(const CPluginList&) = delete;

  // Throws when the page lacks the list, its templates, the header or the empty notice.
  CElement Attach(const CElement& frame);
  // One row for each plug-in of the group, sorted by score.
  void BuildList(IItem* group);

  const CElement& Element() const { return m_list; }
  std::vector<CElement> Rows() const { return m_list.Children(); }
  CElement FindRowByItem(IItem* plugin) const;
  bool IsEmpty() const { return m_list.ChildCount() == 0; }

  // The plug-ins whose box is checked, in the order of the rows.
  ItemList CollectChecked() const;
  BoxState SelectAllState() const;
  // Each row's box and name as its plug-in's check.
  void RefreshChecks() const;

  void SortBy(PluginSortKey key, const CElement& cell);
  void RestripeRows() const;
  void UpdateEmptyNotice() const;

  // While a clean is prepared or runs: no box, link or fold takes a click.
  void LockRows();
  void UnlockRows();
  bool IsLocked() const { return m_locked; }
  void SetHeaderEnabled(bool enabled) const;

  void ShowRowCleaning(IItem* plugin) const;
  // Only while the plug-in is still checked.
  void ShowRowWaitClose(IItem* plugin) const;
  void ClearRowStatus(IItem* plugin) const;
  // Back to idle: the status goes, the links come back.
  void ResetRow(IItem* plugin) const;
  void RemoveRow(IItem* plugin) const;
  void RemoveRow(const CElement& row) const;
  // Scrolls the list by the least amount that shows the row whole.
  void ScrollRowIntoView(const CElement& row) const;

 private:
  void SetupListHeader();
  void SetupHeaderCell(ElementId id, bool sortable) const;
  void AddRow(IItem* plugin);
  void AddDetailBlock(IItem* plugin, const CElement& row) const;
  void FillScoreCell(IItem* plugin, const CElement& cell);
  StarImageSet StarImages() const;
  void ApplyNameStyle(const CElement& name) const;

  // Isite_sort
  STDMETHODIMP QueryInterface(REFIID, void** object) override;
  STDMETHODIMP_(ULONG) AddRef() override { return 1; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  int STDMETHODCALLTYPE Compare(Isite* first, Isite* second) override;
  int ComparePluginRows(const CElement& a, const CElement& b) const;

  const CVistrelUIBase& m_page;
  const CSiteEventSink& m_sink;
  CElement m_list;
  CElement m_rowTemplate;
  CElement m_detailTemplate;
  CElement m_header;
  CElement m_emptyNotice;
  // Those that the rows and the dialog's warnings point to. A scan that rebuilds the group leaves them to us.
  // Mends plug-ins freed under their rows by a scan that rebuilt their group: the list holds them.
  ItemList m_plugins;
  PluginSortKey m_sortKey = PluginSortKey::Score;
  std::map<PluginSortKey, bool> m_ascending;
  bool m_locked = false;
};

}  // namespace tidex
