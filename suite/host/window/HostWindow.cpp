#include "host/window/HostWindow.h"

#include <suite/MainWindow.h>

#include <algorithm>
#include <cwchar>
#include <utility>

#include "kit/EngineObjects.h"
#include "kit/Journal.h"
#include "win/Format.h"
#include "win/Geometry.h"
#include "win/Module.h"

namespace host {
namespace {

enum class Id : WORD { ColouredTitleBar = 900, PlainTitleBar = 901, PageSite = 902 };

constexpr wchar_t kPlainStyle[] = L"panel_rect";

bool AddCommonResources(Isite_engine& engine) {
  const auto table = kit::CreateEngineObject<Isite_resource>(vistrel::kClassResource);
  ComPtr<Isite_resourcemanager> manager;
  return table && SUCCEEDED(table->Load(0, kit::ThemePath(L"Common\\XML\\CommonResource.xml").c_str())) &&
         SUCCEEDED(engine.GetResourceManager(manager.GetAddressOf())) &&
         SUCCEEDED(manager->AddResource(nullptr, table.Get()));
}

void ShowInMiddleOfScreen(HWND window) {
  RECT area{};
  RECT rect{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  GetWindowRect(window, &rect);
  const LONG left = std::max(area.left, win::Center(area).x - win::Width(rect) / 2);
  const LONG top = std::max(area.top, win::Center(area).y - win::Height(rect) / 2);
  SetWindowPos(window, HWND_TOP, left, top, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
}

}  // namespace

CreateVistrelUIPageFn LoadPageFactory() {
  return win::GetExport<CreateVistrelUIPageFn>(kit::LoadSuiteModule(L"Tidex\\ZelkTidex.dll"),
                                               kExportCreateVistrelUIPage);
}

CHostWindow::~CHostWindow() {
  ClosePage();
}

bool CHostWindow::Open() {
  // The suite's main program always has its mini-UI module loaded, and the page looks for it only among those.
  kit::LoadSuiteModule(L"Smallpane.dll");
  m_engine = kit::CreateEngineObject<Isite_engine>(vistrel::kClassEngine);
  if (!m_engine || !AddCommonResources(*m_engine.Get())) return false;

  Create({.className = kMainWindowClass,
          .title = L"Tessavar",
          .style = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
          .exStyle = WS_EX_APPWINDOW});
  if (!Handle() || !LoadFrame()) return false;
  ShowInMiddleOfScreen(Handle());
  return true;
}

bool CHostWindow::LoadFrame() {
  const auto loader = kit::CreateEngineObject<Isite_loader>(vistrel::kClassLoader);
  ComPtr<Isite_page> frame;
  if (loader) loader->LoadPage(kit::ThemePath(L"Host\\XML\\HostWindow.xml").c_str(), Handle(), 0, frame.GetAddressOf());
  if (frame) frame->GetRoot(m_root.ReleaseAndGetAddressOf());
  if (m_root) m_pageSite = m_root->Find(Id::PageSite);
  return m_pageSite.Get() != nullptr;
}

bool CHostWindow::OpenPage() {
  ClosePage();
  if (const auto createPage = LoadPageFactory()) m_page = createPage(Engine(), PageSite(), this);
  return m_page && m_page->Show(0, 0);
}

void CHostWindow::ClosePage() {
  IVistrelUIPage* const page = std::exchange(m_page, nullptr);
  if (!page) return;
  page->Hide(0, 0);
  page->Close();
  page->Destroy(IVistrelUIPage::kFreePage);
}

bool CHostWindow::Navigate(const std::wstring& command) const {
  return m_page && m_page->OnHostNotify(command.c_str(), 0, 0);
}

win::MessageResult CHostWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      if (m_onClose) m_onClose();
      return 0;
    case WM_SIZE:
      OnMinimizedChanged(wParam == SIZE_MINIMIZED);
      return std::nullopt;
    case WM_COPYDATA:
      OnCopyData(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
      return TRUE;
    default:
      return std::nullopt;
  }
}

// There is no other page to switch to, so being minimised is what hides this one.
void CHostWindow::OnMinimizedChanged(bool minimized) {
  if (std::exchange(m_minimized, minimized) == minimized || !m_page) return;
  if (minimized) {
    m_page->Hide(0, 0);
  } else {
    m_page->Show(0, 0);
  }
}

void CHostWindow::OnCopyData(const COPYDATASTRUCT& data) const {
  if (data.dwData == kCopyDataPageState && data.cbData == sizeof(COPYDATA_PAGE_STATE)) {
    const auto& state = *static_cast<const COPYDATA_PAGE_STATE*>(data.lpData);
    const std::wstring_view name(state.name, wcsnlen(state.name, std::size(state.name)));
    kit::Journal::Write(L"page-state", win::Format(L"%d %d %s", state.kind, state.value, name));
  } else if (data.dwData == kCopyDataBannerStyle && data.cbData == sizeof(COPYDATA_BANNER_STYLE)) {
    const DWORD style = static_cast<const COPYDATA_BANNER_STYLE*>(data.lpData)->styleValue;
    kit::Journal::Write(L"page-banner", std::to_wstring(style));
    ShowBannerStyle(style);
  }
}

// The title bar continues the page's banner. Over a plain page its white text would not show, so another takes over.
void CHostWindow::ShowBannerStyle(DWORD value) const {
  ComPtr<Isite_stylefactory> styles;
  ComPtr<Isite_style> style;
  m_engine->GetStyleFactory(styles.GetAddressOf());
  if (styles) styles->GetStyleByValue(value, style.GetAddressOf());
  if (!style || !m_root) return;

  ComPtr<Isite_style> plainStyle;
  DWORD plainValue = 0;
  styles->CreateStyle(vistrel::kIidSkinStyle, vistrel::StyleKind::Skin, kPlainStyle,
                      reinterpret_cast<void**>(plainStyle.GetAddressOf()));
  const bool plain = plainStyle && SUCCEEDED(plainStyle->GetValue(&plainValue)) && plainValue == value;

  const Isite::Ptr shown = m_root->Find(plain ? Id::PlainTitleBar : Id::ColouredTitleBar);
  const Isite::Ptr hidden = m_root->Find(plain ? Id::ColouredTitleBar : Id::PlainTitleBar);
  if (!shown || !hidden) return;
  shown->SetSkinStyle(style.Get());
  shown->ModifyStyle(vistrel::kStyleVisible, 0);
  hidden->ModifyStyle(0, vistrel::kStyleVisible);
}

HRESULT CHostWindow::OnPageEvent(BSTR name, LPARAM, LPARAM second, const wchar_t* text) {
  kit::Journal::Write(L"page-event", win::Format(L"%s %d %s", win::FromBstr(name), second, text));
  return S_OK;
}

}  // namespace host
