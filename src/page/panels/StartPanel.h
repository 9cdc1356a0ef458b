// The page's first panel: six buttons that choose which components a scan covers. The choice is stored. UI thread.
#pragma once

#include "page/panels/BasePanel.h"
#include "page/panels/PanelSlide.h"

namespace tidex {

class CStartPanel final : public CBasePanel {
 public:
  CStartPanel(const CElement& parent, const RECT& rect, IMainDlgCallback& owner) : CBasePanel(parent, rect, owner) {}

  bool Create() override;
  void Show() override;
  PanelId GetPanelId() const override { return PanelId::Start; }
  ElementId GetElementId() const override;
  void OnCommand(PageNotice code, int value) override;
  void OnEngineClosing() override { m_slide.Cancel(); }

 private:
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
  void OnComponentButton(ElementId button);
  void RefreshComponentButtons();
  void UpdateSelectionText();
  void SlideOut();

  CElement m_buttons;
  CPanelSlide m_slide;
};

}  // namespace tidex
