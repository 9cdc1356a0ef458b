// The third page of the recovery centre: the programs that the software clean uninstalled, from the clean log
// "CleanLog.ini", newest removal first. Each row links to the software manager, or to the web search for a program
// that the manager does not carry; the user removes checked rows from the history. UI thread.
//
// The page is built inside the centre's content element and reloads the log shortly after each OnTabSelected.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/threads/DelayCall.h"
#include "core/ui/SiteEventSink.h"
#include "core/ui/VistrelUIBase.h"
#include "recovery/restore/SoftHistory.h"
#include "recovery/tabs/TabSelChangeCallback.h"

namespace tidex {

class CCleanSoftHistoryUIPage final : public CVistrelUIBase, public CSiteEventSink, public ITabSelChangeCallback {
 public:
  enum class Id : WORD {
    List = 1191,
    Delete = 1198,
    RowTemplate = 1320,
    NameCell = 1321,
    RowCheck = 1322,
    RowIcon = 1323,
    RowName = 1324,
    RowDate = 1325,
    SelectAll = 61191,
    RowLink = 61281,
    RowSeparator = 61295,
  };

  CCleanSoftHistoryUIPage();
  ~CCleanSoftHistoryUIPage() override;

  // Builds the page inside `parent` (the centre's content element) over `rect`; once. False when the page file, its
  // resources, its root or one of its elements is missing: a page with a root but no content is then left hidden.
  bool Create(const CElement& parent, const RECT& rect);
  // Root() gives the page's root element, empty before a Create that found one.

  // ITabSelChangeCallback: reloads the history 100 ms later; calls while a reload is pending add nothing.
  void OnTabSelected() override;

  // For tests: the programs listed.
  size_t RowCount() const;

 private:
  HRESULT OnSiteEvent(UINT message, WPARAM wParam, LPARAM lParam, const CElement& sender) override;
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;

  void CreateColumnHeader();
  void Reload();
  void ClearList();
  void BuildList();
  void FillRow(const SoftHistoryRecord& record, const CElement& row);
  void OnRowLink(const CElement& sender) const;
  int CountCheckedRows() const;
  void UpdateSelectAll() const;
  void OnRowChecked() const;
  void OnSelectAll() const;
  void DeleteChecked();
  void DisconnectRow(const CElement& row) const;
  std::vector<CElement> Rows() const;

  CElement m_rowTemplate;
  CElement m_list;
  CElement m_delete;
  CElement m_selectAll;
  bool m_headerMade = false;
  std::vector<std::unique_ptr<SoftHistoryRecord>> m_records;  // a row's user value points into these
  ScopedDelayCall m_reload;
};

}  // namespace tidex
