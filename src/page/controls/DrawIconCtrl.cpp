#include "page/controls/DrawIconCtrl.h"

#include "win/Geometry.h"

namespace tidex {

void CDrawIconCtrl::SetIcon(HICON icon, SIZE size, IconFit fit) {
  m_icon = icon;
  m_size = size;
  m_fit = fit;
  Redraw();
}

void CDrawIconCtrl::Paint(HDC dc, const RECT& rect) {
  if (!m_icon || m_size.cx == 0 || m_size.cy == 0) return;
  const RECT area = m_fit == IconFit::Stretched ? rect : win::CenteredIn(rect, m_size);
  DrawIconEx(dc, area.left, area.top, m_icon, win::Width(area), win::Height(area), 0, nullptr, DI_NORMAL);
}

void CDrawIconCtrl::OnState(DWORD added, DWORD removed) {
  if (!m_callback) return;
  if ((added | removed) & vistrel::kStateHover) {
    m_callback->OnIconHover(added & vistrel::kStateHover, GetSite());
  } else if (added & vistrel::kStatePressed) {
    m_callback->OnIconClicked(GetSite());
  }
}

ComPtr<CDrawIconCtrl> CreateIconCtrl(const RECT& rect, const CElement& parent) {
  return CreateCustomControl<CDrawIconCtrl>(rect, parent, SitePlace::First);
}

}  // namespace tidex
