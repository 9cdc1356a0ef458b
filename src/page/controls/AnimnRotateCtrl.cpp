#include "page/controls/AnimnRotateCtrl.h"

#include <cmath>

#include "win/Geometry.h"

namespace tidex {
namespace {

constexpr UINT kTickMs = 50;
constexpr float kFullTurn = 360;

}  // namespace

void CAnimnRotateCtrl::SetImages(const std::wstring& background, const std::wstring& icon, const std::wstring& ring) {
  m_background = CPicture::Load(background);
  m_icon = CPicture::Load(icon);
  m_ring = CPicture::Load(ring);
  Redraw();
}

void CAnimnRotateCtrl::StartRotate(float degreesPerTick) {
  m_angle = 0;
  m_tick.StartRepeating(kTickMs, [this, degreesPerTick] {
    m_angle = std::fmod(m_angle + degreesPerTick, kFullTurn);
    Redraw();
  });
}

void CAnimnRotateCtrl::StopRotate() {
  m_tick.Cancel();
  m_angle = 0;
  Redraw();
}

void CAnimnRotateCtrl::Paint(HDC dc, const RECT& rect) {
  if (!win::EnsureGdiPlus()) return;
  Gdiplus::Graphics graphics(dc);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  m_background.Draw(graphics, win::CenteredIn(rect, m_background.ScaledSize()));
  m_icon.Draw(graphics, win::CenteredIn(rect, m_icon.ScaledSize()));

  const POINT center = win::Center(rect);
  graphics.TranslateTransform(center.x, center.y);
  graphics.RotateTransform(m_angle);
  m_ring.Draw(graphics, win::Offset(rect, -center.x, -center.y));
}

ComPtr<CAnimnRotateCtrl> CreateRotateCtrl(const RECT& rect, const CElement& parent) {
  return CreateCustomControl<CAnimnRotateCtrl>(rect, parent, SitePlace::Last);
}

}  // namespace tidex
