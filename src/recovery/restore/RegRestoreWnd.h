// The first page of the recovery centre: the backups that the suite's registry clean leaves behind, one file each,
// listed by day and newest first. The user restores one through the registry editor, or deletes one or the checked
// ones. UI thread.
//
// The page is built inside the centre's content element and rebuilds its list shortly after each OnTabSelected.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/threads/DelayCall.h"
#include "core/ui/AtlAdviser.h"
#include "core/ui/SiteEventSink.h"
#include "core/ui/VistrelUIBase.h"
#include "recovery/restore/RestorePoints.h"
#include "recovery/tabs/TabSelChangeCallback.h"

namespace tidex {

class CRegRestoreWnd final : public CVistrelUIBase, public CSiteEventSink, public ITabSelChangeCallback {
 public:
  enum class Id : WORD {
    HeaderArea = 61124,
    BottomBar = 61127,
    Summary = 61128,
    RowTemplate = 61131,
    RowIcon = 61132,
    RowDate = 61133,
    RowTime = 61134,
    RowDayLabel = 61135,
    RowRestore = 61137,
    RowDelete = 61138,
    DeleteSelected = 61141,
    List = 61143,
    RowCheck = 61279,
    SelectAll = 61280,
    RowSeparator = 61293,
  };

  CRegRestoreWnd();
  ~CRegRestoreWnd() override;

  // Builds the page inside `parent` (the centre's content element) over `rect`; once. False when the page file, its
  // root or one of its elements is missing: a page with a root but no content is then left hidden and unbound.
  bool Create(const CElement& parent, const RECT& rect);
  // Root() gives the page's root element, empty before a Create that found one.

  // ITabSelChangeCallback: rebuilds the list 100 ms later; calls while a rebuild is pending add nothing.
  void OnTabSelected() override;

  // For tests: the backups listed, in the list's order.
  size_t RowCount() const;

 private:
  HRESULT OnSiteEvent(UINT message, WPARAM wParam, LPARAM lParam, const CElement& sender) override;
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;

  bool BindElements();
  void CreateColumnHeader();
  void ScanBackups();
  void ClearRecords();
  bool FillRow(const RestorePointRecord& record, const CElement& row);
  void UpdateSummary() const;
  void UpdateDeleteButton() const;
  void UpdateSelectionControls() const;
  void OnSelectAll() const;
  void OnDeleteSelected();
  void OnDeleteOne(const CElement& sender);
  void OnRestore(const CElement& sender) const;
  bool AskToDelete(const wchar_t* textName, const wchar_t* fallback) const;
  void DeleteCheckedRows(bool deleteFiles);
  // False when the file stays: the row must then stay too.
  bool RemoveRow(const CElement& row, bool deleteFile);
  std::vector<CElement> Rows() const;

  CElement m_bottomBar;
  CElement m_headerArea;
  CElement m_deleteSelected;
  CElement m_rowTemplate;
  CElement m_list;
  CElement m_selectAll;
  bool m_headerMade = false;
  CAtlAdviser m_adviser;
  std::vector<std::unique_ptr<RestorePointRecord>> m_records;  // a row's user value points into these
  ScopedDelayCall m_scan;
};

}  // namespace tidex
