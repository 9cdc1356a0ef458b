/*
 * Draws a horizontal bar in three layers: a background kept as a finished copy, a ray that scrolls
 * over the filled part, and a fill picture whose right end sits at the position. SetPos stores a
 * clamped pixel position and starts the ray timer, and the ticks of that timer ask for the
 * repaints. The pseudo progress runs on a second timer, which turns a percentage into pixels and
 * passes it through SetPos as well. Pictures are loaded when the control is attached, and the
 * painting methods pick among them by colour.
 */
#include "page/controls/ProgressControl.h"

#include <algorithm>

#include "core/ui/Dpi.h"
#include "core/ui/ResourceTable.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

constexpr int kRangePixels = 920;
constexpr int kCapPixels = 5;
constexpr int kRayPixelsPerTick = 3;
constexpr UINT kRayTickMs = 40;
constexpr UINT kPseudoTickMs = 100;
constexpr int kLastPseudoPercent = 99;
constexpr int kPositionAfterPseudoProgress = 100;
constexpr Gdiplus::ARGB kLineColors[] = {0xFFECF3EC, 0xFFF0EBE8, 0xFFF1EBE9};  // by ProgressColor

CPicture LoadNamed(const wchar_t* name) {
  return CPicture::Load(GetCommonImagePath(name));
}

// The columns of the rectangle between two distances from its left edge.
RECT Columns(const RECT& rect, int from, int to) {
  return {rect.left + from, rect.top, rect.left + to, rect.bottom};
}

}  // namespace

// Step 2 of 4 covers 25 to 50: a percentage of 10 jumps to 25, then climbs by one per call and
// stays at 50 until the step changes. In step 4 of 4 the upper end is 100, but the clamp stops at
// 99. A step count of 0 returns the percentage as it came, which also avoids the division.
int NextPseudoPercent(int percent, int currentStep, int stepCount) {
  if (stepCount == 0) return percent;
  const int lower = (currentStep * 100 - 100) / stepCount;
  const int upper = currentStep * 100 / stepCount;
  return std::clamp(std::min(std::max(percent + 1, lower), upper), 0, kLastPseudoPercent);
}

CProgressControl::CProgressControl() : m_maximum(ScaleForDpi(kRangePixels)) {}

void CProgressControl::OnAttached() {
  m_background = LoadNamed(L"IDI_PROGRESS_BACKGROUND");
  m_fills = {LoadNamed(L"IDI_PROGRESS_FOREGROUND"), LoadNamed(L"IDI_PROGRESS_FOREGROUND_ORANGE"),
             LoadNamed(L"IDI_PROGRESS_FOREGROUND_RED")};
  m_rays = {LoadNamed(L"IDI_PROGRESS_RAY"), LoadNamed(L"IDI_PROGRESS_RAY_ORANGE"), LoadNamed(L"IDI_PROGRESS_RAY_RED")};
  // The copy is compared by size, mode and colour only, so it must be emptied here or newly loaded
  // pictures would not show.
  m_keptBackground = {};
}

int CProgressControl::SetPos(int position) {
  m_position = std::clamp(position, 0, m_maximum);
  // A ray that already runs is left alone; otherwise each change of position would send it back to
  // the left edge.
  if (m_position < m_maximum && !m_rayTick.IsPending()) {
    m_rayOffset = 0;
    m_rayTick.StartRepeating(kRayTickMs, [this] { OnRayTick(); });
  }
  return m_position;
}

void CProgressControl::RunPseudoProgress(bool on) {
  m_pseudoTick.Cancel();
  SetPos(on ? 0 : kPositionAfterPseudoProgress);
  if (!on) return;
  m_pseudoPercent = 0;
  m_pseudoTick.StartRepeating(kPseudoTickMs, [this] { OnPseudoTick(); });
}

// Showing starts neither timer again. The ray comes back with the next SetPos below the maximum,
// the pseudo progress with RunPseudoProgress.
void CProgressControl::ShowProgress(bool show) {
  GetSite().Show(show);
  if (show) return;
  m_rayTick.Cancel();
  m_pseudoTick.Cancel();
  m_rayOffset = 0;
}

void CProgressControl::OnRayTick() {
  m_rayOffset = (m_rayOffset + ScaleForDpi(kRayPixelsPerTick)) % m_maximum;
  // The ray starts over once it has passed the filled part. With a step of 3 and a position of 10
  // the offsets are 3, 6, 9 and then 0.
  if (m_position < m_rayOffset) m_rayOffset = 0;
  Redraw();
}

void CProgressControl::OnPseudoTick() {
  const int percent = NextPseudoPercent(m_pseudoPercent, m_currentStep, m_stepCount);
  if (percent == kLastPseudoPercent) m_pseudoTick.Cancel();
  // At the end of a step's share the timer keeps running without effect, so that a later
  // SetCurrentStep lets the percentage climb again.
  if (percent == m_pseudoPercent) return;
  m_pseudoPercent = percent;
  SetPos(m_maximum * percent / 100);
}

const CPicture& CProgressControl::InColor(const ColoredPictures& pictures) const {
  const CPicture& chosen = pictures[static_cast<size_t>(m_color)];
  return chosen ? chosen : pictures.front();
}

void CProgressControl::Paint(HDC dc, const RECT& rect) {
  const SIZE size{win::Width(rect), win::Height(rect)};
  const auto drawnFor = std::tuple(size.cx, size.cy, m_backgroundMode, m_color);
  if (!m_keptBackground || drawnFor != m_keptBackgroundFor) {
    // The copy has its own coordinates, so it is painted from 0, 0 and moved to the control's
    // place when drawn.
    m_keptBackground = CKeptPicture::Make(
        size, [&](Gdiplus::Graphics& graphics) { PaintBackground(graphics, win::MakeRect(0, 0, size.cx, size.cy)); });
    m_keptBackgroundFor = drawnFor;
  }
  m_keptBackground.Draw(dc, {rect.left, rect.top});
  PaintRay(dc, rect);
  PaintFill(dc, rect);
}

void CProgressControl::PaintBackground(Gdiplus::Graphics& graphics, const RECT& rect) const {
  if (m_backgroundMode == ProgressBackground::Line) {
    const Gdiplus::Pen pen{Gdiplus::Color(kLineColors[static_cast<size_t>(m_color)])};
    graphics.DrawLine(&pen, Gdiplus::Point(rect.left, rect.bottom - 1), Gdiplus::Point(rect.right, rect.bottom - 1));
    return;
  }
  const int cap = ScaleForDpi(kCapPixels);
  const int width = rect.right - rect.left;
  const int sourceWidth = m_background.Width();
  // The ends keep their shape, as only the middle columns are stretched to the bar's width. Source
  // columns are unscaled and target columns scaled.
  m_background.DrawColumns(graphics, Columns(rect, 0, cap), 0, kCapPixels);
  m_background.DrawColumns(graphics, Columns(rect, cap, width - cap), kCapPixels, sourceWidth - 2 * kCapPixels);
  m_background.DrawColumns(graphics, Columns(rect, width - cap, width), sourceWidth - kCapPixels, kCapPixels);
}

// The ray covers the filled part. It scrolls to the right, and what leaves its picture comes in again on the left.
// Its pieces are columns of one copy of the picture, stretched once to its scaled width and the bar's height.
void CProgressControl::PaintRay(HDC dc, const RECT& rect) const {
  const CPicture& ray = InColor(m_rays);
  if (!ray) return;
  const int rayWidth = ray.ScaledSize().cx;
  const CKeptPicture& stretched = ray.Stretched({rayWidth, win::Height(rect)}, 0, ray.Width());
  const auto drawPiece = [&](int at, int from, int width) {
    if (width > 0) stretched.DrawColumns(dc, {rect.left + at, rect.top}, from, width);
  };
  // With a ray 300 wide and a position of 200, offset 50 gives -50: one piece from column 50 fills
  // the bar. Offset 150 gives 50: columns 250 to 300 go to the left edge, and 150 columns from 0
  // follow at 50.
  const int wrapped = m_rayOffset + m_position - rayWidth;
  if (wrapped <= 0) {
    drawPiece(0, -wrapped, m_position);
  } else {
    drawPiece(0, rayWidth - wrapped, wrapped);
    drawPiece(wrapped, 0, rayWidth - m_rayOffset);
  }
}

void CProgressControl::PaintFill(HDC dc, const RECT& rect) const {
  const CPicture& fill = InColor(m_fills);
  // A picture 30 wide covers 70 to 100 at position 100. At position 20 it is squeezed into 0 to 20
  // instead of starting left of the bar.
  fill.DrawKept(dc, Columns(rect, std::max<int>(m_position - fill.ScaledSize().cx, 0), m_position));
}

ComPtr<CProgressControl> CreateProgressControl(const RECT& rect, const CElement& parent) {
  return CreateCustomControl<CProgressControl>(rect, parent, SitePlace::Last);
}

}  // namespace tidex
