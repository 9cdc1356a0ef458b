#include "page/animation/TimedAnimations.h"

#include <algorithm>

#include "win/Geometry.h"

namespace tidex {
namespace {

constexpr int kFadeMsPerTick = 20;
constexpr int kCycleLowAlpha = 30;
constexpr int kResizeTicks = 4;

// One step towards the end. A step that would pass it, lead away from it or is 0 goes straight there.
LONG StepTowards(LONG value, LONG step, LONG end) {
  if (step == 0) return end;
  return step > 0 ? std::min(value + step, end) : std::max(value + step, end);
}

}  // namespace

CAnimationStyleFadeInOut::CAnimationStyleFadeInOut(CElement site, int endAlpha, int startAlpha, int durationMs)
    : CAnimationStyleBase(std::move(site), AnimationType::Fade, AnimationEnd::Faded),
      m_startAlpha(startAlpha),
      m_endAlpha(endAlpha),
      m_alphaStep((endAlpha - startAlpha) / std::max(durationMs / kFadeMsPerTick, 1)) {}

bool CAnimationStyleFadeInOut::CanFade() const {
  return m_site.Kind() == vistrel::ElementKind::Frame;
}

bool CAnimationStyleFadeInOut::Begin() {
  if (!CanFade()) return false;
  m_site.SetAlpha(m_startAlpha);
  return true;
}

bool CAnimationStyleFadeInOut::Step() {
  // Mends a fade whose step rounds to 0, which never reached its end: like a resize, it goes there at once.
  const LONG alpha = StepTowards(m_site.Alpha(), m_alphaStep, m_endAlpha);
  m_site.SetAlpha(alpha);
  m_site.Redraw(false);
  return alpha != m_endAlpha;
}

void CAnimationStyleFadeInOut::End() {
  if (!CanFade()) return;
  m_site.SetAlpha(m_endAlpha);
  m_site.Redraw();
}

bool CAnimationStyleFadeInOutCycle::Begin() {
  for (const CElement& child : m_site.Children()) {
    if (child.Kind() == vistrel::ElementKind::Text) child.SetAttribute(vistrel::kAttributeFadeWithParent, TRUE);
  }
  m_site.SetAlpha(kCycleLowAlpha);
  return true;
}

bool CAnimationStyleFadeInOutCycle::Step() {
  const int alpha = std::clamp<int>(m_site.Alpha() + m_alphaStep, kCycleLowAlpha, vistrel::kOpaque);
  if (alpha == kCycleLowAlpha || alpha == vistrel::kOpaque) m_alphaStep = -m_alphaStep;
  m_site.SetAlpha(alpha);
  m_site.Redraw();
  return true;
}

void CAnimationStyleFadeInOutCycle::End() {
  m_site.SetAlpha(vistrel::kOpaque);
}

CAnimationStyleResize::CAnimationStyleResize(CElement site, const RECT& start, const RECT& end, ResizeAnchor anchor)
    : CAnimationStyleBase(std::move(site), AnimationType::Resize, AnimationEnd::Resized),
      m_start(start),
      m_endSize{win::Width(end), win::Height(end)},
      m_step{(m_endSize.cx - win::Width(start)) / kResizeTicks, (m_endSize.cy - win::Height(start)) / kResizeTicks},
      m_anchor(anchor) {}

bool CAnimationStyleResize::Begin() {
  m_site.SetRect(m_start);
  return true;
}

bool CAnimationStyleResize::Step() {
  const RECT rect = m_site.Rect();
  const LONG width = StepTowards(win::Width(rect), m_step.cx, m_endSize.cx);
  const LONG height = StepTowards(win::Height(rect), m_step.cy, m_endSize.cy);
  const LONG top = m_anchor == ResizeAnchor::Top ? rect.top : rect.bottom - height;
  m_site.SetRect(win::MakeRect(rect.left, top, width, height));
  m_site.Redraw(false);
  return width != m_endSize.cx || height != m_endSize.cy;
}

}  // namespace tidex
