// The dialog of the programs that the user chose to keep, from which they are taken back into the findings or
// uninstalled after all. It ends by itself when none is left, and as closed when the page ends. UI thread only.
#pragma once

#include "core/ui/ThemedWindow.h"
#include "details/kept/KeptPrograms.h"
#include "details/shared/CleanFlow.h"
#include "details/shared/DetailUsage.h"
#include "page/panels/PopUICallBack.h"

namespace tidex {

class CIgnoreSoftPanel final : public CThemedDialog, private ICleanObserver {
 public:
  // The callback may be null.
  CIgnoreSoftPanel(IKeptPrograms& kept, IIgnoreSoftPanelCallback* callback);

 private:
  bool InitPage() override;
  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
  void OnPageEnded() override { m_callback = {}; }

  void AddRow(IItem* program);
  void ShowRowIcon(const CElement& picture, std::wstring iconText) const;
  void SetRowBusy(const CElement& row, bool busy) const;
  void UpdateButtons() const;
  void UpdateTitle() const;
  void EndIfEmpty();

  ItemList TickedPrograms() const;
  void OnCheckAll(bool checked);
  void Restore(const CElement& row);

  void Uninstall();
  void SetLocked(bool locked) const;
  void FinishRow(IItem* program);
  void OnItemCleanBegin(IItem* program) override;
  void OnItemCleanEnd(IItem* program, CleanOutcome outcome) override;
  void OnCleanEnd() override;

  IKeptPrograms& m_kept;
  win::WeakPtr<IIgnoreSoftPanelCallback> m_callback;
  ItemList m_programs;  // those that the rows point to
  CElement m_list;
  CElement m_rowTemplate;
  CKeyItemsRecord m_record;
  IItem* m_lastRemoved = nullptr;  // its row stays, as the sign that the run is not over
  CCleanFlow m_clean{*this, CCleanFlow::Route::PageProxy};
};

}  // namespace tidex
