// The detail dialog of a junk, trace, registry or cookie finding. The user chooses among its entries and cleans the
// checked ones, or one alone; a running program that holds them is closed only when the user agrees. UI thread only.
#pragma once

#include "details/scan/ScanEntryList.h"
#include "details/scan/ScanWarnings.h"
#include "details/shared/CleanFlow.h"
#include "details/shared/DetailDlgBase.h"
#include "details/shared/DetailUsage.h"

namespace tidex {

class CScanDetailPanel final : public CDetailDlgBase, private ICleanObserver {
 public:
  CScanDetailPanel();
  ~CScanDetailPanel() override;

 private:
  enum class CleanScope { WholeItem, OneEntry };
  // What stands at the clean button's place when there is nothing to clean.
  enum class WhenEmpty { DisableButton, ShowDone };

  bool InitPage() override;
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
  HRESULT OnSiteNotify(WPARAM wParam, LPARAM lParam, const CElement& sender) override;
  HRESULT OnSiteStateEvent(StateChange change, const CElement& sender) override;

  void UpdateHeader(WhenEmpty whenEmpty);
  void UpdateActions(WhenEmpty whenEmpty);
  void UpdateSelectAll();

  void OnRowCheck(IItem* entry);
  void OnSelectAll(bool checked);
  void OnRestoreDefaults();
  void OnSelectionChanged();

  void CleanItem();
  void CleanEntry(IItem* entry);
  void OnItemWarningCloseAndClean();
  void OnEntryWarningCloseAndClean();
  void OnWarningCancel();
  void StartClean(CleanOperation operation, CleanScope scope, ItemList entries);
  void EnterCleanMode(IItem* keptEntry = nullptr);
  void LeaveCleanMode();
  void SetControlsLocked(bool locked);

  void OnItemCleanBegin(IItem* entry) override;
  void OnItemCleanEnd(IItem* entry, CleanOutcome outcome) override;
  void OnCleanEnd() override;
  void OnEntryHeld(IItem* entry);
  void OnEntryCleaned(IItem* entry);
  void OnEntryFailed(IItem* entry);
  void AppendCleanStatRecord(IItem* entry);

  CScanEntryList m_list{*this, *this};
  CScanWarnings m_warnings{*this};
  CKeyItemsRecord m_record;
  CleanScope m_scope = CleanScope::WholeItem;
  bool m_inCleanMode = false;
  CCleanFlow m_clean{*this, CCleanFlow::Route::OwnPostingProxy};
};

}  // namespace tidex
