// The panel that shows the findings and keeps the banner in step with the user's selection. It rebuilds the list from
// the engine's tree: the first categories while the scanning panel still shows, the rest after it has slid in itself.
// UI thread.
#pragma once

#include <string>

#include "core/threads/DelayItemMgr.h"
#include "data/items/ItemBase.h"
#include "page/list/ScanList.h"
#include "page/panels/BasePanel.h"
#include "page/panels/DetailDialogLauncher.h"
#include "page/panels/PanelSlide.h"
#include "page/panels/PopUICallBack.h"

namespace tidex {

class CScanResultPanel final : public CBasePanel,
                               public IDelayItemMgrCallback,
                               public IScanListItemCallback,
                               public IMoreIgnoreSoftListItemCallback,
                               public IPopUICallBack,
                               public IIgnoreSoftPanelCallback {
 public:
  CScanResultPanel(const CElement& parent, const RECT& rect, IMainDlgCallback& owner);

  // The launcher must outlive the panel. Without one, no detail dialog opens.
  void SetDialogLauncher(IDetailDialogLauncher* launcher) { m_launcher = launcher; }

  void Show() override;
  void Hide() override;
  PanelId GetPanelId() const override { return PanelId::ScanResult; }
  ElementId GetElementId() const override;
  void OnCommand(PageNotice code, int value) override;
  void OnEngineClosing() override { StopReplay(); }

  void UpdateTopPanelTexts();

  // IScanListItemCallback
  void ShowItemDetail(IListItem* row) override;
  void OnSelectionChanged(bool recompute, bool enable) override;
  ConfirmAnswer ConfirmCheck(IItem* item) override;
  void OnRowCheckChanged(IItem* item) override;

  // IMoreIgnoreSoftListItemCallback
  void OnShowIgnoredPrograms(CScanListGroup* group) override;

  // IPopUICallBack and IIgnoreSoftPanelCallback
  void OnPopUICommand(IItem* item, PopUICommand command, IItem* other) override;
  void OnIgnoreListChanged(IItem* program) override;

 private:
  void ReplayResults();
  void QueueCategories(size_t limit);
  void OnDelayItem(bool begin, DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) override;
  void AddCategory(IItem* category);
  void AddFinding(IItem* finding);
  void OnBatchDelivered();
  void OnSlidIn();
  void FinishReplay();
  void StopReplay();

  void RefreshSelection() { OnSelectionChanged(true, false); }
  void RefreshScanSummary();
  void RefreshFinding(IItem* item, bool amountChanged);
  void DropProgramRow(IItem* program, bool kept);

  ConfirmAnswer ConfirmPluginGroup(IItem* group);
  void RunDetailDialog(IItem* item);
  template <class Dialog>
  void RunPopup(const Dialog& dialog);

  CTopPanel& m_top;
  IDetailDialogLauncher* m_launcher = nullptr;

  bool m_replaying = false;
  bool m_slideRequested = false;
  ItemList m_categoriesToReplay;
  std::wstring m_categoryId;  // whose findings are being added

  CPanelSlide m_slide;
  win::CLifetime m_lifetime;
};

}  // namespace tidex
