// The classic clean window: three older cleaning pages of sibling modules under a tab bar. UI thread.
#pragma once

#include "page/panels/MainDlgCallback.h"
#include "recovery/tabs/TabbedWindow.h"

namespace tidex {

class CClassicCleanDlg final : public CTabbedWindow {
 public:
  enum class Id : WORD {
    Content = 61486,
    TabContainer = 61487,
    PluginTab = 61488,
    SweeperTab = 61489,
    SoftTab = 61490,
    Indicator = 61491,
    PageArea = 61492,
  };

  // Nothing is made before the first Show.
  CClassicCleanDlg();

  // Set before each Show: the page that gives the hosted pages the host's event sink.
  void SetMainPage(IMainDlgCallback* page) { m_mainPage = page; }
  // Modeless and without an owner.
  void Show() { ShowInFront(nullptr); }

 private:
  std::optional<TabPage> CreateTabPage(ElementId tab) override;
  void OnTabsAttached() override;

  IMainDlgCallback* m_mainPage = nullptr;
};

}  // namespace tidex
