// The first page of the recovery centre: the backups that the suite's registry clean leaves behind, one file each,
// listed by day and newest first. The user restores one through the registry editor, or deletes one or the checked
// ones. UI thread.
//
// The page is built inside the centre's content element and rebuilds its list shortly after each OnTabSelected.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/AtlAdviser.h"
#include "recovery/restore/RecoveryListPage.h"
#include "recovery/restore/RestorePoints.h"
#include "win/Lifetime.h"

namespace tidex {

class CRegRestoreWnd final : public CRecoveryListPage {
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

  bool Create(const CElement& parent, const RECT& rect) override;

 private:
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;

  bool BindElements();
  // Lists the backup folder anew.
  void Reload() override;
  void ClearRecords();
  bool FillRow(const RestorePointRecord& record, const CElement& row);
  CElement RowCheckBox(const CElement& row) const override;
  void UpdateSummary() const;
  void UpdateDeleteButton() const;
  void UpdateSelectionControls() const;
  void OnSelectAll() const;
  void OnDeleteSelected();
  void OnDeleteOne(const CElement& sender);
  void OnRestore(const CElement& sender) const;
  // True when the deletion may go ahead. After false the page may be gone: the end of the main page frees the centre
  // and its pages under the question.
  bool AskToDelete(const wchar_t* textName, const wchar_t* fallback) const;
  void DeleteCheckedRows(bool deleteFiles);
  // False when the file stays: the row must then stay too.
  bool RemoveRow(const CElement& row, bool deleteFile);

  CElement m_bottomBar;
  CElement m_headerArea;
  CElement m_deleteSelected;
  CAtlAdviser m_adviser;
  std::vector<std::unique_ptr<RestorePointRecord>> m_records;  // a row's user value points into these
  win::CLifetime m_lifetime;
};

}  // namespace tidex
