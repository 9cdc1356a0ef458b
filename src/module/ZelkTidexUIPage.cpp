// The page's life and its panels. What the host and the user ask of it is in ZelkTidexUIPageCommands.cpp.
#include "module/ZelkTidexUIPage.h"

#include <functional>

#include "core/store/CleanIniStore.h"
#include "core/threads/UIThreadWindow.h"
#include "core/ui/Dpi.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/PageLife.h"
#include "core/ui/SiteEngine.h"
#include "core/ui/ThemePackages.h"
#include "core/ui/ThemePaths.h"
#include "data/engine/DataEngineHolder.h"
#include "details/DetailDispatcher.h"
#include "module/StartUpError.h"
#include "page/list/ScanList.h"
#include "page/panels/CleanPanel.h"
#include "page/panels/CleanResultPanel.h"
#include "page/panels/ScanPanel.h"
#include "page/panels/ScanResultPanel.h"
#include "page/panels/StartPanel.h"
#include "page/panels/TopPanel.h"
#include "win/Guard.h"

namespace tidex {
namespace {

using Id = PageElementId;

constexpr int kPageWidth = 920;
constexpr int kTopPanelHeight = 127;

}  // namespace

CZelkTidexUIPage::CZelkTidexUIPage() = default;

CZelkTidexUIPage::~CZelkTidexUIPage() {
  // The windows over the page forget it and end their loops before any panel goes.
  CPageLife::GetInstance().EndPage();
  StopListening();
  // The scan list and the host's site outlive the page. One that never got its frame has touched neither.
  if (!Root()) return;

  ReleaseEngineUsers();
  m_currentPanelId = PanelId::None;
  win::Guard([] { CScanList::GetInstance().Uninit(); });
  m_panels.clear();
  m_topPanel.reset();
  win::Guard([this] { m_hostSite.Remove(Root()); });
}

bool CZelkTidexUIPage::StartUp(Isite_engine* engine, Isite* site, IHostEventSink* hostSink) {
  if (!site) return false;
  m_hostSite = site;
  HWND hostWindow = nullptr;
  site->GetParentWindow(&hostWindow);

  win::Guard([engine] { RemoveThemePackages(engine); });
  DeleteStaleThemePackages();
  m_hostSink = hostSink;
  CUIThreadWindow::GetInstance();  // belongs to the thread that asks first

  const std::wstring mainFrame = GetMainFrameXmlPath();
  const std::pair<StartUpError, std::function<bool()>> steps[] = {
      {StartUpError::SiteEngine, [&] { return InitSiteEngine(GetSiteEngineContext(), engine); }},
      {StartUpError::MainFrame, [&] { return LoadMainFrame(mainFrame, m_hostSite); }},
      {StartUpError::ResourceTable, [&] { return LoadResourceTable(mainFrame, GetCommonResourceTable()); }},
      {StartUpError::DataEngine, [] { return GetDataEngineHolder().CreateDataEngine(); }},
      {StartUpError::TopPanel, [this] { return CreateTopPanel(); }},
      {StartUpError::PageControls,
       [this] {
         if (!BindPageControls()) return false;
         m_firstRun = GetDataEngineHolder().HasEngine() && GetCleanIniStore().IsFirstRun();
         SwitchPanel(PanelId::Start);
         return true;
       }},
  };
  for (const auto& [error, step] : steps) {
    // Mends a COM error escaping start-up: a step that throws fails with its own code.
    if (win::Guard(false, step)) continue;
    FailStartUp(hostWindow, error);
    return false;
  }

  DisableProcessWindowsGhosting();
  return true;
}

bool CZelkTidexUIPage::CreateTopPanel() {
  Root().SetRect(m_hostSite.Rect());
  const CElement topPanelSite = Root().Require(Id::TopPanel);
  m_topPanel = std::make_unique<CTopPanel>(Root(), topPanelSite.Rect(), *this);
  // Mends a banner without its buttons, whose controls were never made, failing at the first switch: the step fails.
  if (!m_topPanel->IsBound()) return false;

  for (const Id id : {Id::Divider, Id::MenuArea}) ShowElementById(true, id);
  for (const Id id : {Id::ListPanel, Id::CleanResultPanel, Id::FirstRunGuide}) ShowElementById(false, id);

  m_popup = Root().Require(Id::Popup);
  m_popup.ModifyFormat(vistrel::kFormatAllMouse);
  m_popup.Hide();

  const CElement content = FindElementById(Id::Content);
  m_modulePanels[0] = topPanelSite.Get();
  m_modulePanels[1] = content.Get();

  m_popupButton = content.Require(Id::PopupButton);
  m_popupButton.SetHandCursor();
  m_adviser.Advise(m_popupButton, *this);
  return true;
}

bool CZelkTidexUIPage::BindPageControls() {
  m_linkBar.Bind(Root());
  m_adviser.Advise(m_popup, *this);
  for (const Id id : {Id::PopupClose, Id::PopupCloseAndRefresh}) m_adviser.Advise(m_popup.Require(id), *this);
  return true;
}

void CZelkTidexUIPage::Close() {
  // Mends a dialog outliving the page: the host ends the page here, and a dialog's clean must not keep the engine's
  // worker waiting for the dialog while the engine waits for the worker.
  CPageLife::GetInstance().EndPage();
  ReleaseEngineUsers();
  win::Guard([] { GetDataEngineHolder().CloseDataEngine(); });
}

void CZelkTidexUIPage::ReleaseEngineUsers() {
  // One panel's failure must not leave another's calls pending.
  for (const auto& entry : m_panels) win::Guard([&] { entry.second->OnEngineClosing(); });
  if (m_topPanel) win::Guard([this] { m_topPanel->OnEngineClosing(); });
}

void CZelkTidexUIPage::SwitchPanel(PanelId id) {
  // Mends a switch to no panel: an id outside the five changes nothing.
  if (id == m_currentPanelId || id < PanelId::Start || id > PanelId::CleanResult) return;
  Notify(PageNotice::ShowResultDecoration, false);

  if (IPanel* const previous = GetPanel(m_currentPanelId)) previous->Hide();
  GetPanel(id)->Show();

  m_topPanel->SetState(id);
  m_linkBar.EnableLinkGroup();
  m_topPanel->SetVisible(true);
  m_linkBar.Show(true);

  m_currentPanelId = id;
  m_linkBar.UpdateBusyLinks(IsScanningOrCleaning());
}

void CZelkTidexUIPage::Notify(PageNotice code, int value) {
  IPanel* receiver = GetPanel(m_currentPanelId);
  if (!receiver) return;

  switch (code) {
    case PageNotice::StartScan:
      m_mainWindowState.SetScanning(true);
      break;
    case PageNotice::ReplayResults:
      m_mainWindowState.SetScanning(false);
      receiver = GetPanel(PanelId::ScanResult);
      break;
    case PageNotice::LeaveScanPanel:
      m_mainWindowState.SetScanning(false);
      break;
    case PageNotice::ShowResultDecoration:
      if (!ShowResultDecoration(value != 0)) return;
      break;
    case PageNotice::ScanBegan:
      return m_mainWindowState.SetScanning(true);
    case PageNotice::ScanLevelChanged:
      return m_mainWindowState.OnScanLevelChanged(value);
    case PageNotice::ScanFinished:
      return m_mainWindowState.OnScanFinished(value);
    case PageNotice::ClearPageState:
      return m_mainWindowState.Clear();
    case PageNotice::UseOwnReturnButton:
      if (m_returnButtonStyle != ReturnButtonStyle::Page) SetReturnButtonStyle(ReturnButtonStyle::Page);
      return;
    case PageNotice::PopupOpened:
    case PageNotice::PopupClosed:
    case PageNotice::ReplayFinished:
      return;
    default:
      break;
  }
  receiver->OnCommand(code, value);
}

bool CZelkTidexUIPage::ShowResultDecoration(bool show) {
  if (!m_resultDecoration) {
    m_resultDecoration = FindElementById(Id::ResultDecoration);
    if (!m_resultDecoration) return false;
    m_resultDecoration.Hide();
  }
  m_resultDecoration.Show(show);
  return true;
}

IPanel* CZelkTidexUIPage::GetPanel(PanelId id) {
  if (const auto known = m_panels.find(id); known != m_panels.end()) return known->second.get();

  std::unique_ptr<IPanel> panel = MakePanel(id);
  if (!panel) return nullptr;
  panel->Create();  // one that fails is kept all the same, and shows nothing
  return m_panels.emplace(id, std::move(panel)).first->second.get();
}

std::unique_ptr<IPanel> CZelkTidexUIPage::MakePanel(PanelId id) {
  switch (id) {
    case PanelId::Start:
      return std::make_unique<CStartPanel>(Root(), GetPanelRect(id), *this);
    case PanelId::Scan:
      return std::make_unique<CScanPanel>(Root(), GetPanelRect(id), *this);
    case PanelId::ScanResult: {
      auto panel = std::make_unique<CScanResultPanel>(Root(), GetPanelRect(id), *this);
      panel->SetDialogLauncher(&GetDetailDialogLauncher());
      return panel;
    }
    case PanelId::Clean:
      return std::make_unique<CCleanPanel>(Root(), GetPanelRect(id), *this);
    case PanelId::CleanResult:
      return std::make_unique<CCleanResultPanel>(Root(), GetPanelRect(id), *this);
    default:
      return nullptr;
  }
}

RECT CZelkTidexUIPage::GetPanelRect(PanelId id) const {
  const RECT page = Root().Rect();
  if (id == PanelId::CleanResult) return page;
  return {0, page.top + ScaleForDpi(kTopPanelHeight), ScaleForDpi(kPageWidth), page.bottom};
}

bool CZelkTidexUIPage::IsScanningOrCleaning() const {
  return m_currentPanelId == PanelId::Scan || m_currentPanelId == PanelId::Clean;
}

}  // namespace tidex
