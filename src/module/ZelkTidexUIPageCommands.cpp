// What the host and the user ask of the page.
#include "core/env/HostCommands.h"
#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "core/env/ToolAvailability.h"
#include "core/store/CleanIniStore.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/ThemePaths.h"
#include "core/usage/ClickStat.h"
#include "data/engine/CleanResultData.h"
#include "data/engine/DataEngineHolder.h"
#include "module/NavigationCommand.h"
#include "module/ZelkTidexUIPage.h"
#include "page/list/ScanList.h"
#include "page/panels/ScanResultPanel.h"
#include "page/panels/TopPanel.h"
#include "recovery/autoclean/AutoCleanSettingHelper.h"
#include "win/Guard.h"
#include "win/Strings.h"
#include "win/Window.h"

namespace tidex {
namespace {

using Id = PageElementId;

// The style that the main window takes on behind the clean result, which covers the banner.
constexpr wchar_t kPlainBackground[] = L"panel_rect";
// The first value of a tab switch that comes to this page.
constexpr LPARAM kSwitchedToPage = 1;

}  // namespace

BOOL CZelkTidexUIPage::Show(LPARAM, LPARAM) {
  m_mainWindowState.OnPageShown();
  // The main window hears the banner's look before the page's state.
  win::Guard([this] { RefreshTopLook(); });
  win::Guard([this] {
    m_mainWindowState.Clear();
    SetReturnButtonStyle(m_returnButtonStyle);
  });
  return TRUE;
}

BOOL CZelkTidexUIPage::Hide(LPARAM, LPARAM) {
  m_mainWindowState.OnPageHidden();
  return TRUE;
}

BOOL CZelkTidexUIPage::IsBusy() {
  return GetDataEngineHolder().IsEngineBusy();
}

void CZelkTidexUIPage::OnSize(LPARAM) {
  win::Guard([this] { RefreshTopLook(); });
}

BOOL CZelkTidexUIPage::OnHostNotify(const wchar_t* name, LPARAM first, LPARAM second) {
  if (IsBusy() || IsScanningOrCleaning()) return FALSE;
  return win::Guard([&] { DispatchHostNotification(win::ViewOrEmpty(name), first, second); });
}

void CZelkTidexUIPage::DispatchHostNotification(std::wstring_view name, LPARAM first, LPARAM second) {
  if (win::EqualsNoCase(name, kNotifyModulePanels)) {
    if (first) m_modulePanels[0] = reinterpret_cast<IUnknown*>(first);
    if (second) m_modulePanels[1] = reinterpret_cast<IUnknown*>(second);
  } else if (win::EqualsNoCase(name, kNotifyTabSwitch)) {
    if (first == kSwitchedToPage && IsPageShown()) RefreshTopLook();
  } else if (win::EqualsNoCase(name, kNotifyFunctionPanel)) {
    m_functionPanel = CElement::FromParam(first);
  } else {
    Navigate(name);
  }
}

void CZelkTidexUIPage::Navigate(std::wstring_view name) {
  if (std::wstring source = ParseClickSource(name); !source.empty()) GetClickStat().SetSource(std::move(source));

  const NavigationCommand command = ParseNavigationCommand(name);
  if (command.kind == NavigationKind::Unknown) return;
  if (command.kind == NavigationKind::Named && GetPanel(m_currentPanelId)->GetStateA() != 0) return;
  // Mends findings freed under a window over the page: a command that would start a scan is then dropped.
  // A scan frees the findings that a window over the page shows, such as a detail dialog, and that window may act on
  // them after the scan.
  if (!command.componentsToScan.empty() && win::IsUnderModalWindow(GetHostWindow())) return;

  if (!command.componentsToScan.empty()) return StartScanOf(command.componentsToScan);
  if (command.kind == NavigationKind::CommandLine && m_currentPanelId == PanelId::Start) {
    GetDataEngineHolder().SelectScanComponents();
  }
  if (m_returnButtonStyle == ReturnButtonStyle::Host) ShowFunctionPanel(true);
}

void CZelkTidexUIPage::StartScanOf(const std::vector<std::wstring>& componentIds) {
  GetDataEngineHolder().SelectScanComponents(componentIds);
  m_topPanel->ShowScanButton(false);
  m_topPanel->ResetProgressSteps();
  GetCleanResultData().Reset();
  if (m_returnButtonStyle == ReturnButtonStyle::Host) ShowFunctionPanel(true);
  SwitchPanel(PanelId::Scan);
}

void CZelkTidexUIPage::SetReturnButtonStyle(ReturnButtonStyle style) {
  if (!m_hostSink) return;
  const bool own = style == ReturnButtonStyle::Page;
  const std::wstring image = own ? AppendShouqiImagePath(GetTidexThemeFolder()) : std::wstring();
  m_hostSink->OnPageEvent(_bstr_t(kEventReturnButtonStyle), 0, static_cast<LPARAM>(style),
                          own ? image.c_str() : nullptr);

  m_returnButtonStyle = style;
  m_linkBar.Show(!own);
  ShowFunctionPanel(!own);
}

void CZelkTidexUIPage::ShowFunctionPanel(bool show) const {
  if (!m_functionPanel) return;
  ComPtr<Isite> element;
  CheckSiteResult(m_functionPanel->GetElement(element.GetAddressOf()));
  ShowElement(element, show);
}

void CZelkTidexUIPage::RefreshTopLook() {
  if (!m_topPanel) return;
  if (m_currentPanelId == PanelId::CleanResult) {
    m_topPanel->NotifyMainWindowIcon(kPlainBackground);
  } else {
    m_topPanel->RefreshSizeLook();
  }
}

HWND CZelkTidexUIPage::GetHostWindow() const {
  return m_hostSite ? m_hostSite.Host().Window() : GetActiveWindow();
}

HRESULT CZelkTidexUIPage::OnSiteEvent(UINT message, WPARAM wParam, LPARAM lParam, const CElement& sender) {
  if (message == WM_SETFOCUS) OnFocusEvent(CElement::FromParam(lParam));
  if (message == WM_MOUSEWHEEL) {
    OnWheel();
    return 1;  // handled
  }
  return CSiteEventSink::OnSiteEvent(message, wParam, lParam, sender);
}

HRESULT CZelkTidexUIPage::OnSiteCommand(ElementId id, const CElement& sender) {
  switch (id.As<Id>()) {
    case Id::FirstRunGuide:
      OnFirstRunGuideClose();
      break;
    case Id::PopupButton:
      OnPopupButton();
      break;
    case Id::PopupClose:
      OnPopupClose();
      break;
    case Id::PopupCloseAndRefresh:
      OnPopupCloseAndRefresh();
      break;
    case Id::AutoCleanIcon:
    case Id::AutoCleanText:
      OnAutoCleanSettings(sender);
      break;
    case Id::RecoveryIcon:
    case Id::RecoveryText:
      OnRecoveryCentre();
      break;
    case Id::ClassicCleanIcon:
    case Id::ClassicCleanText:
      OnClassicClean();
      break;
    case Id::LargeFileLink:
      OnLargeFileTool();
      break;
    case Id::SysCleanLink:
      OnSysCleanTool(sender);
      break;
    case Id::WeChatCleanLink:
      OnWeChatCleanTool(sender);
      break;
    case Id::FixwandIcon:
    case Id::FixwandText:
      OnFixwandTool();
      break;
    default:
      break;
  }
  return S_OK;
}

void CZelkTidexUIPage::OnWheel() {
  if (const CElement list = CScanList::GetInstance().GetElement()) list.SetFocus();
}

void CZelkTidexUIPage::OnFocusEvent(const CElement& focused) {
  if (focused != m_popup && focused != m_popupButton) ShowElement(m_popup, false);
}

void CZelkTidexUIPage::OnPopupButton() {
  m_popup.Show();
  m_popup.SetFocusElement(m_popup);
}

void CZelkTidexUIPage::OnPopupClose() {
  m_popup.Hide();
}

void CZelkTidexUIPage::OnPopupCloseAndRefresh() {
  m_popup.Hide();
  RefreshSelectionState();
}

void CZelkTidexUIPage::RefreshSelectionState() {
  // Mends a clean that took what the user had left out: the default selection comes back on the scan result alone.
  if (m_currentPanelId != PanelId::ScanResult) return;

  CScanList& list = CScanList::GetInstance();
  list.RestoreDefaultChecks();
  static_cast<CScanResultPanel*>(GetPanel(PanelId::ScanResult))->UpdateTopPanelTexts();
  m_topPanel->EnableCleanButton(list.HasSelectedEngineItem());
}

// Static, because the host may destroy the page while the window runs.
void CZelkTidexUIPage::OnAutoCleanSettings(const CElement& link) {
  GetClickStat().ReportClick(L"autoclean");
  GetAutoCleanSettingHelper()->ShowSettingWnd(FindWindowW(kMainWindowClass, nullptr), 0, 0, 0, 0, 0);
  if (link) link.Host().SetFocusElement({});
}

void CZelkTidexUIPage::OnRecoveryCentre() {
  m_restoreZone.Show(GetHostWindow());
}

void CZelkTidexUIPage::OnClassicClean() {
  m_classicClean.SetMainPage(this);
  m_classicClean.Show();
}

void CZelkTidexUIPage::OnLargeFileTool() {
  GetClickStat().ReportClick(L"Largefile_Click");
  RunMainProgramFunction(L"largefile");
}

void CZelkTidexUIPage::OnSysCleanTool(const CElement& link) {
  RunMainProgramFunction(L"ZelkSysClean");
  ShowElement(link, true);
  link.ClearHover();
  GetClickStat().ReportClick(L"SysCleaner_MainLink_Click");
}

void CZelkTidexUIPage::OnWeChatCleanTool(const CElement& link) {
  link.ClearHover();
  RunMainProgramFunction(L"Zelkwechatclean");
  GetClickStat().ReportClick(L"CleanWeChat_Click");
}

void CZelkTidexUIPage::OnFixwandTool() {
  GetClickStat().ReportClick(L"Fixwand_Click");
  RunSiblingProgram(GetFixwandProgramPath(), nullptr, L"/fixwand", SW_SHOWNORMAL);
}

void CZelkTidexUIPage::OnFirstRunGuideClose() {
  m_firstRun = false;
  if (GetDataEngineHolder().HasEngine()) GetCleanIniStore().SetFirstRunDone();
}

}  // namespace tidex
