// The third page of the recovery centre: the programs that the software clean uninstalled, from the clean log
// "CleanLog.ini", newest removal first. Each row links to the software manager, or to the web search for a program
// that the manager does not carry; the user removes checked rows from the history. UI thread.
//
// The page is built inside the centre's content element and reloads the log shortly after each OnTabSelected.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "recovery/restore/RecoveryListPage.h"
#include "recovery/restore/SoftHistory.h"

namespace tidex {

class CCleanSoftHistoryUIPage final : public CRecoveryListPage {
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

  bool Create(const CElement& parent, const RECT& rect) override;

 private:
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;

  // Reads the clean log anew.
  void Reload() override;
  void ClearList();
  void BuildList();
  void FillRow(const SoftHistoryRecord& record, const CElement& row);
  void OnRowLink(const CElement& sender) const;
  CElement RowCheckBox(const CElement& row) const override;
  void UpdateSelectAll() const;
  void OnSelectAll() const;
  void DeleteChecked();
  void DisconnectRow(const CElement& row) const;

  CElement m_delete;
  std::vector<std::unique_ptr<SoftHistoryRecord>> m_records;  // a row's user value points into these
};

}  // namespace tidex
