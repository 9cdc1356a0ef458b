// The modal dialog before a clean that would remove risky findings. The user leaves some or all of them out, cleans
// them all, or calls the clean off; the end of the page calls it off too. UI thread.
#pragma once

#include "core/ui/ThemedWindow.h"
#include "data/items/ItemBase.h"
#include "page/panels/PopUICallBack.h"

namespace tidex {

class CCleanRiskUIPage final : public CThemedDialog {
 public:
  static constexpr INT_PTR kGoOn = 1;  // clean what is still checked
  static constexpr INT_PTR kCallOff = IDCANCEL;

  CCleanRiskUIPage();

  // Both before DoModal. The callback, which may be null, hears of each finding that is left out.
  void SetRiskItems(ItemList items) { m_items = std::move(items); }
  void SetCallback(IPopUICallBack* callback) { m_callback = WeakTarget(callback); }

 private:
  bool InitPage() override;
  void OnInitFailed() override { End(kCallOff); }
  // Only the page's buttons end the dialog.
  void OnClose() override {}
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
  HRESULT OnSiteNotify(WPARAM wParam, LPARAM lParam, const CElement& sender) override;

  void AddRow(IItem* item);
  void ShowIcon(const CElement& picture, IItem* item);
  void ShowNameAndSize(const CElement& row, IItem* item);
  void ShowRisk(const CElement& row, IItem* item);
  void ShowLeaveOutButton(const CElement& button, bool program);
  void ShowRiskTip(const CElement& row);

  void LeaveOneOut(const CElement& row);
  void LeaveAllOut();
  void Report(IItem* item, PopUICommand command);

  ItemList m_items;
  win::WeakPtr<IPopUICallBack> m_callback;
  CElement m_rowTemplate;
  CElement m_list;
};

}  // namespace tidex
