#include "vistrel/window/Popup.h"

#include "vistrel/com/Site.h"
#include "vistrel/theme/Theme.h"
#include "vistrel/window/Window.h"
#include "win/Geometry.h"

namespace vistrel {

bool CPopup::Ensure(HWND owner, std::wstring_view styleName, SIZE size) {
  if (Handle()) return true;
  const RECT rect = win::MakeRect(0, 0, size.cx, size.cy);
  if (!Create({.className = L"VistrelPopup",
               .exStyle = WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST,
               .parent = GetAncestor(owner, GA_ROOT),
               .rect = rect})) {
    return false;
  }
  m_root = CreateElement(CTheme::Instance().PlainDefinition(Tag::Frame, styleName));
  m_root->MoveTo(rect);
  return CWindow::Attach(Handle(), *m_root.Get());
}

void CPopup::Resize(SIZE size) {
  SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPopup::ShowAt(POINT corner) {
  MONITORINFO monitor{.cbSize = sizeof(monitor)};
  if (RECT rect;
      GetWindowRect(Handle(), &rect) && GetMonitorInfoW(MonitorFromPoint(corner, MONITOR_DEFAULTTONEAREST), &monitor)) {
    corner.x = std::max(monitor.rcWork.left, std::min(corner.x, monitor.rcWork.right - win::Width(rect)));
    corner.y = std::max(monitor.rcWork.top, std::min(corner.y, monitor.rcWork.bottom - win::Height(rect)));
  }
  SetWindowPos(Handle(), HWND_TOPMOST, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CPopup::Hide() {
  if (IsShown()) ShowWindow(Handle(), SW_HIDE);
}

win::MessageResult CPopup::OnMessage(UINT message, WPARAM, LPARAM) {
  return message == WM_MOUSEACTIVATE ? win::MessageResult(MA_NOACTIVATE) : std::nullopt;
}

}  // namespace vistrel
