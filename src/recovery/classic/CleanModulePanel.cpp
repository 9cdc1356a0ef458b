#include "recovery/classic/CleanModulePanel.h"

#include <suite/Sysbroom.h>

#include <utility>

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "core/ui/ElementFactory.h"
#include "core/ui/SiteEngine.h"
#include "win/Geometry.h"
#include "win/Module.h"

namespace tidex {
namespace {

// Lets the window paint itself before the module starts up.
constexpr UINT kDeferredCreateMs = 200;

// Such a module cannot be initialised twice.
bool g_windowPageCreated = false;

}  // namespace

void CCleanModulePanel::PageCloser::operator()(IVistrelUIPage* page) const {
  page->Close();
  page->Destroy(IVistrelUIPage::kFreePage);
}

void CCleanModulePanel::AttachFrame(const CElement& frame) {
  m_frame = frame;
  m_frame.Show();
  m_frameRect = m_frame.Rect();
  LoadModule();
}

void CCleanModulePanel::LoadModule() {
  m_library = LoadSiblingLibrary(GetInstallPath(m_module.modulePath));
}

void CCleanModulePanel::OnTabSelected() {
  m_frame.Show();
  m_frame.Redraw();
  if (m_module.kind == CleanModule::Kind::HostedPage) {
    ShowHostedPage();
  } else {
    ShowWindowPage();
  }
}

void CCleanModulePanel::ShowHostedPage() {
  const auto create = win::GetExport<CreateVistrelUIPageFn>(m_library, m_module.createExportName);
  if (!create) return;
  if (!std::exchange(m_hostedPageRequested, true)) {
    m_hostedPage.reset(create(GetSiteEngine().Get(), m_frame.Get(), m_hostSink));
  }
  m_frame.SetRect(m_frameRect);
  if (m_hostedPage) m_hostedPage->Show(0, 0);
}

void CCleanModulePanel::ShowWindowPage() {
  if (!g_windowPageCreated && !m_deferredCreate.IsPending()) {
    m_deferredCreate.Start(kDeferredCreateMs, [this] { CreateDeferredPage(); });
  }
  if (m_windowPageHost) {
    m_windowPageHost.Show();
    m_windowPageHost.Redraw();
  }
}

void CCleanModulePanel::CreateDeferredPage() {
  if (std::exchange(g_windowPageCreated, true)) return;
  const auto initialise = win::GetExport<InitWindowPageFn>(m_library, m_module.initExportName);
  const auto create = win::GetExport<CreateWindowPageFn>(m_library, m_module.createExportName);
  if (!initialise || !create) return;

  initialise();
  const RECT hostRect = m_frame.Rect();
  if (const HWND page = create(m_frame.Host().Window())) HostPageWindow(page, hostRect);
}

// The page window takes the frame's place as it is now; its host element the one from before the page was made.
void CCleanModulePanel::HostPageWindow(HWND page, const RECT& hostRect) {
  const RECT rect = m_frame.Rect();
  ShowWindow(page, SW_HIDE);
  MoveWindow(page, rect.left, rect.top, win::Width(rect), win::Height(rect), TRUE);
  ShowWindow(page, SW_SHOW);

  m_windowPageHost = CreateElement(vistrel::kClassWindowHost, L"default");
  const auto host = m_windowPageHost.As<Isite_windowhost>();
  if (!host) return;
  constexpr BOOL kRedrawValue = 2;
  CheckSiteResult(m_windowPageHost->SetRect(&hostRect, kRedrawValue));
  m_frame.Append(m_windowPageHost);
  CheckSiteResult(m_windowPageHost->SetAnchors(vistrel::kAnchorAll));
  CheckSiteResult(host->AttachWindow(page));
}

}  // namespace tidex
