// The recovery centre: registry backups, cleaned plug-ins and uninstalled programs, one tab page each. UI thread.
//
// A modeless window that acts modally towards its owner, which stays disabled while it is shown. Each page reloads
// its list whenever it becomes current and whenever the window is shown or hidden. A page that cannot build itself
// is hidden and bound to no tab; the other tabs work all the same.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "recovery/centre/RecoveryTabPage.h"
#include "recovery/tabs/TabbedWindow.h"

namespace tidex {

class CRestoreZoneDlg final : public CTabbedWindow {
 public:
  enum class Id : WORD {
    TabContainer = 61207,
    RegistryTab = 61216,
    PluginTab = 61217,
    SoftHistoryTab = 61218,
    Indicator = 61220,
    Content = 61474,
    PageArea = 61475,
  };

  // Makes the page of a tab, or null for a tab without one. Called when the window is built.
  using PageFactory = std::function<std::unique_ptr<IRecoveryTabPage>(Id tab)>;

  // Nothing is made before the first Show.
  CRestoreZoneDlg();
  // For tests, which bring pages and page files of their own.
  explicit CRestoreZoneDlg(PageFactory makePage, std::wstring pagePath = {});

  // Disables the owner (enabling an earlier one again), makes the window over it unless it exists, and shows it.
  void Show(HWND owner);

 private:
  std::optional<TabPage> CreateTabPage(ElementId tab) override;
  void OnDefaultPageMade(ITabSelChangeCallback& page) override;
  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  const PageFactory m_makePage;
};

}  // namespace tidex
