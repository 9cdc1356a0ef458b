// The one-key clean page that the suite's main window hosts. It owns the banner and the five panels, moves between
// them, carries their notices, and answers the host. UI thread.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "core/ui/AtlAdviser.h"
#include "core/ui/SiteEventSink.h"
#include "core/ui/VistrelUIBase.h"
#include "module/LinkBar.h"
#include "module/MainWindowState.h"
#include "module/VistrelUIPageBase.h"
#include "page/panels/MainDlgCallback.h"
#include "recovery/centre/RestoreZoneDlg.h"
#include "recovery/classic/ClassicCleanDlg.h"

namespace tidex {

class CZelkTidexUIPage final : public CVistrelUIPageBase,
                               public IMainDlgCallback,
                               private CVistrelUIBase,
                               private CSiteEventSink {
 public:
  CZelkTidexUIPage();
  ~CZelkTidexUIPage() override;

  // Builds the page inside `site` and shows the start panel. False only without a site: any other failure ends the
  // process. The engine and the sink may be null.
  bool StartUp(Isite_engine* engine, Isite* site, IHostEventSink* hostSink);

  // IVistrelUIPage
  STDMETHODIMP_(void) Close() override;
  STDMETHODIMP_(BOOL) Show(LPARAM, LPARAM) override;
  STDMETHODIMP_(BOOL) Hide(LPARAM, LPARAM) override;
  STDMETHODIMP_(BOOL) IsBusy() override;
  STDMETHODIMP_(BOOL) OnHostNotify(const wchar_t* name, LPARAM first, LPARAM second) override;
  STDMETHODIMP_(void) OnSize(LPARAM) override;

  // IMainDlgCallback
  void SwitchPanel(PanelId id) override;
  void Notify(PageNotice code, int value = 0) override;
  CTopPanel* GetTopPanel() override { return m_topPanel.get(); }
  IPanel* GetPanel(PanelId id) override;
  CElement GetRootSite() override { return Root(); }
  IHostEventSink* GetHostEventSink() override { return m_hostSink; }
  PanelId GetCurrentPanelId() override { return m_currentPanelId; }
  bool IsPageShown() override { return m_mainWindowState.IsPageShown(); }

 private:
  // Start-up. Each step fails by answering false or by throwing.
  bool CreateTopPanel();
  bool BindPageControls();

  // Panels.
  std::unique_ptr<IPanel> MakePanel(PanelId id);
  RECT GetPanelRect(PanelId id) const;
  bool IsScanningOrCleaning() const;
  bool ShowResultDecoration(bool show);
  void ReleaseEngineUsers();

  // The host.
  void DispatchHostNotification(std::wstring_view name, LPARAM first, LPARAM second);
  void Navigate(std::wstring_view name);
  void StartScanOf(const std::vector<std::wstring>& componentIds);
  void SetReturnButtonStyle(ReturnButtonStyle style);
  void ShowFunctionPanel(bool show) const;
  void RefreshTopLook();
  HWND GetHostWindow() const;

  // Events of the page's own elements.
  HRESULT OnSiteEvent(UINT message, WPARAM wParam, LPARAM lParam, const CElement& sender) override;
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
  void OnWheel();
  void OnFocusEvent(const CElement& focused);
  void OnPopupButton();
  void OnPopupClose();
  void OnPopupCloseAndRefresh();
  void RefreshSelectionState();
  static void OnAutoCleanSettings(const CElement& link);
  void OnRecoveryCentre();
  void OnClassicClean();
  void OnLargeFileTool();
  void OnSysCleanTool(const CElement& link);
  void OnWeChatCleanTool(const CElement& link);
  void OnFixwandTool();
  void OnFirstRunGuideClose();

  IHostEventSink* m_hostSink = nullptr;
  CElement m_hostSite;
  // Objects of the host's frame, which it expects the page to keep.
  ComPtr<IUnknown> m_modulePanels[2];
  CElement m_functionPanel;
  ReturnButtonStyle m_returnButtonStyle = ReturnButtonStyle::Host;
  CMainWindowState m_mainWindowState;
  // The [tidex] firstrun state read at start-up; cleared when the first-run guide closes.
  bool m_firstRun = false;

  // Element 61472, found at the first notice that shows or hides it.
  CElement m_resultDecoration;
  CElement m_popup;
  CElement m_popupButton;
  CLinkBar m_linkBar{*this};
  CClassicCleanDlg m_classicClean;
  CRestoreZoneDlg m_restoreZone;
  CAtlAdviser m_adviser;

  std::unique_ptr<CTopPanel> m_topPanel;
  std::map<PanelId, std::unique_ptr<IPanel>> m_panels;
  PanelId m_currentPanelId = PanelId::None;
};

}  // namespace tidex
