#include "recovery/centre/RestoreZoneDlg.h"

#include <algorithm>
#include <utility>

#include "core/ui/ThemePaths.h"
#include "recovery/pluginrestore/PluginRestoreWnd.h"
#include "recovery/restore/CleanSoftHistoryUIPage.h"
#include "recovery/restore/RegRestoreWnd.h"
#include "win/Guard.h"

namespace tidex {
namespace {

using Id = CRestoreZoneDlg::Id;

struct RecoveryTab {
  Id id;
  const wchar_t* clickName;
};

constexpr RecoveryTab kTabs[] = {
    {Id::RegistryTab, L"Clean_RecoveryReg"},
    {Id::PluginTab, L"Clean_RecoveryPlugin"},
    {Id::SoftHistoryTab, L"Clean_RecoverySoft"},
};

std::unique_ptr<IRecoveryTabPage> MakeRecoveryPage(Id tab) {
  switch (tab) {
    case Id::RegistryTab:
      return std::make_unique<CRecoveryTabPage<CRegRestoreWnd, &CRegRestoreWnd::GetRoot>>();
    case Id::PluginTab:
      return std::make_unique<CRecoveryTabPage<CPluginRestoreWnd, &CPluginRestoreWnd::GetRoot>>();
    case Id::SoftHistoryTab:
      return std::make_unique<CRecoveryTabPage<CCleanSoftHistoryUIPage, &CCleanSoftHistoryUIPage::GetRoot>>();
    default:
      return nullptr;
  }
}

}  // namespace

CRestoreZoneDlg::CRestoreZoneDlg() : CRestoreZoneDlg(MakeRecoveryPage) {}

CRestoreZoneDlg::CRestoreZoneDlg(PageFactory makePage, std::wstring pagePath)
    : CTabbedWindow(pagePath.empty() ? GetRestoreZoneWndXmlPath() : std::move(pagePath),
                    {.content = Id::Content,
                     .tabContainer = Id::TabContainer,
                     .indicator = Id::Indicator,
                     .pageArea = Id::PageArea,
                     .defaultTab = Id::PluginTab}),
      m_makePage(std::move(makePage)) {}

void CRestoreZoneDlg::Show(HWND owner) {
  DisableOwner(owner);
  // Mends a host left disabled for good when the window cannot be made.
  if (!ShowInFront(owner)) EnableOwner();
}

std::optional<CTabbedWindow::TabPage> CRestoreZoneDlg::CreateTabPage(ElementId tab) {
  const auto known = std::ranges::find(kTabs, tab.As<Id>(), &RecoveryTab::id);
  if (known == std::end(kTabs)) return std::nullopt;

  std::unique_ptr<IRecoveryTabPage> page = m_makePage(known->id);
  if (!page) return std::nullopt;
  const bool created = page->Create(Content(), PageRect());
  CElement root = page->RootElement();
  if (!created || !root) {
    // Mends a failed page bound to a tab: one that failed half-way is never shown or told anything.
    if (root) root.Hide();
    return std::nullopt;
  }
  return TabPage{.callback = std::move(page), .root = std::move(root), .clickName = known->clickName};
}

// The plug-in restore page, unless it is shown already, is told before the bar selects it, and again then.
void CRestoreZoneDlg::OnDefaultPageMade(ITabSelChangeCallback& page) {
  if (&page != CurrentPage()) win::Guard([&page] { page.OnTabSelected(); });
}

win::MessageResult CRestoreZoneDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Shown or hidden, the current page reloads: what the user did elsewhere meanwhile may have changed its list.
  if (message == WM_SHOWWINDOW) {
    if (ITabSelChangeCallback* const page = CurrentPage()) win::Guard([page] { page->OnTabSelected(); });
    return 0;
  }
  return CTabbedWindow::OnMessage(message, wParam, lParam);
}

}  // namespace tidex
