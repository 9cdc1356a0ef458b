// The last panel: what the clean achieved, and the findings that running programs held, which the user may clean by
// having those programs closed. It offers a restart when the clean needs one. UI thread.
#pragma once

#include <suite/Boostlet.h>

#include <memory>
#include <optional>

#include "core/threads/SwitchMainThreadHelper.h"
#include "page/list/ScanSummary.h"
#include "page/panels/BasePanel.h"
#include "page/panels/CloseAndCleanRun.h"
#include "page/panels/PanelSlide.h"
#include "page/panels/RemainingList.h"

namespace tidex {

class CCleanResultPanel final : public CBasePanel, public IUIDataCallback {
 public:
  CCleanResultPanel(const CElement& parent, const RECT& rect, IMainDlgCallback& owner);

  bool Create() override;
  void Show() override;
  // Also forgets the result.
  void Hide() override;
  PanelId GetPanelId() const override { return PanelId::CleanResult; }
  ElementId GetElementId() const override;
  void OnEngineClosing() override { ForgetResult(); }

 private:
  struct PageDeleter {
    void operator()(IVistrelUIPage* page) const { page->Destroy(IVistrelUIPage::kFreePage); }
  };

  void LoadPromotionPage();
  void BuildSections();
  void RefreshRemaining();
  void UpdateSummary();
  void UpdateTopArea();
  void SlideIn();
  void EnableRemaining(bool enable);
  void ShowRebootPromptIfNeeded();
  void ForgetResult();

  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
  void OnScanAgain();
  void ClearResultLists();
  void OnCleanRemaining();
  void ShowClosePrompt();
  void OnSkipRunningItems();
  void OnCloseAndCleanRunningItems();

  void StartCloseAndClean();
  bool RequestCloseAndClean(const ItemList& findings);
  void EndCloseAndClean();
  void OnBegin(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) override;
  void OnEnd(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) override;
  void OnItemEnded(IItem* item, HRESULT outcome);

  CTopPanel& m_top;
  ScanSummary m_scan;
  std::optional<CRemainingList> m_remaining;  // from Create on

  ItemList m_chosen;  // for the next run
  ItemList m_held;    // those of them whose programs still run
  std::optional<CCloseAndCleanRun> m_run;

  std::unique_ptr<IVistrelUIPage, PageDeleter> m_promotion;
  CPanelSlide m_slide;
  ScopedListener m_listener;
};

}  // namespace tidex
