#include "page/controls/AnimnRotateCtrl.h"

#include <cmath>

#include "win/Geometry.h"

namespace tidex {
namespace {

constexpr UINT kTickMs = 50;
constexpr float kFullTurn = 360;
// A step that does not divide the turn could show ever new angles; past this many the oldest are dropped.
constexpr size_t kMaxTurns = 72;

}  // namespace

void CAnimnRotateCtrl::SetImages(const std::wstring& background, const std::wstring& icon, const std::wstring& ring) {
  m_background = CPicture::Load(background);
  m_icon = CPicture::Load(icon);
  m_ring = CPicture::Load(ring);
  m_turns.clear();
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
  const SIZE size{win::Width(rect), win::Height(rect)};
  if (size.cx != m_turnsSize.cx || size.cy != m_turnsSize.cy || m_turns.size() >= kMaxTurns) {
    m_turns.clear();
    m_turnsSize = size;
  }
  CKeptPicture& turn = m_turns[m_angle];
  if (!turn) {
    turn = CKeptPicture::Make(size, [&](Gdiplus::Graphics& graphics) { Compose(graphics, size, m_angle); });
  }
  turn.Draw(dc, {rect.left, rect.top});
}

void CAnimnRotateCtrl::Compose(Gdiplus::Graphics& graphics, SIZE size, float angle) const {
  const RECT rect = win::MakeRect(0, 0, size.cx, size.cy);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  m_background.Draw(graphics, win::CenteredIn(rect, m_background.ScaledSize()));
  m_icon.Draw(graphics, win::CenteredIn(rect, m_icon.ScaledSize()));

  const POINT center = win::Center(rect);
  graphics.TranslateTransform(center.x, center.y);
  graphics.RotateTransform(angle);
  m_ring.Draw(graphics, win::Offset(rect, -center.x, -center.y));
  graphics.ResetTransform();
}

ComPtr<CAnimnRotateCtrl> CreateRotateCtrl(const RECT& rect, const CElement& parent) {
  return CreateCustomControl<CAnimnRotateCtrl>(rect, parent, SitePlace::Last);
}

}  // namespace tidex
