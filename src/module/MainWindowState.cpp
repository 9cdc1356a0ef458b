#include "module/MainWindowState.h"

#include "core/env/HostCommands.h"

namespace tidex {

void CMainWindowState::OnPageShown() {
  m_pageShown = true;
}

void CMainWindowState::OnPageHidden() {
  m_pageShown = false;
  if (m_scanning) NotifyMainWindow(PageStateKind::Progress, m_level);
}

void CMainWindowState::OnScanLevelChanged(int level) {
  if (level == 0 || level == m_level) return;
  m_level = level;
  if (!m_pageShown) NotifyMainWindow(m_scanning ? PageStateKind::Progress : PageStateKind::Result, level);
}

void CMainWindowState::OnScanFinished(int level) {
  if (level != 0) m_level = level;
  if (m_pageShown) return Clear();
  NotifyMainWindow(PageStateKind::Result, level);
}

void CMainWindowState::Clear() const {
  NotifyMainWindow(PageStateKind::None);
}

}  // namespace tidex
