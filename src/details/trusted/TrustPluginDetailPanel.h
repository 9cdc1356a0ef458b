// The detail dialog of the plug-ins that the user trusts. The user takes plug-ins off the trusted list, the ticked ones
// or one at a time, and cleans one plug-in; when a running program holds it, a bar over its row asks whether to close
// that program. The owner hears of every plug-in that moved or went. UI thread only.
#pragma once

#include "details/shared/CleanFlow.h"
#include "details/shared/DetailDlgBase.h"
#include "details/shared/SlidingPanel.h"

namespace tidex {

class CTrustPluginDetailPanel final : public CDetailDlgBase, private ICleanObserver {
 public:
  CTrustPluginDetailPanel();
  ~CTrustPluginDetailPanel() override;

 private:
  // What stands at the untrust button's place when no row is ticked.
  enum class WhenNoneTicked { DisableButton, ShowHint };

  bool InitPage() override;
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;

  void BuildList();
  void AddRow(IItem* plugin);
  void UpdateHeader(WhenNoneTicked whenNone);
  void UpdateActions(WhenNoneTicked whenNone) const;
  void UpdateSelectAll() const;
  void UpdateEmptyNotice() const;
  void AfterRowsChanged();
  std::vector<CElement> TickedRows() const;
  void OnSelectAll(const CElement& box);

  void UntrustChecked();
  void UntrustRow(const CElement& row);
  bool Untrust(const CElement& row);

  void CleanRow(const CElement& row);
  void OnCloseAndClean();
  void OnCancelRunning();
  void LockRowsForClean(IItem* cleaned) const;
  void FinishClean();
  void ShowRowCleaning(IItem* plugin) const;
  void RemoveCleanedRow(IItem* plugin);
  void ResetRow(IItem* plugin);
  void UpdateCloseButton() const;

  enum class Slide { In, Out };
  // False when the bar cannot come in, for want of a bar or of the plug-in's row.
  bool SlideRunningBar(Slide slide, IItem* plugin);
  void FillRunningBar(IItem* plugin) const;
  std::wstring JoinRunningNames(const std::vector<std::wstring>& names) const;
  void FitBarToRow(const CElement& row) const;
  void ShowListOverlay(bool show) const;

  void OnItemCleanBegin(IItem* plugin) override;
  void OnItemCleanEnd(IItem* plugin, CleanOutcome outcome) override;
  void OnCleanEnd() override;

  CElement FindRowByItem(IItem* plugin) const;

  ItemList m_plugins;  // those that the rows point to
  CElement m_list;
  CElement m_rowTemplate;
  bool m_iconShown = false;
  // A running program holds the plug-in of the bar, and no clean runs.
  bool m_blocked = false;
  CSlidingPanel m_bar;
  CCleanFlow m_clean{*this, CCleanFlow::Route::OwnSendingProxy};
};

}  // namespace tidex
