// The animations that move on with each beat of CAnimMgr's timer. UI thread only.
#pragma once

#include "page/animation/AnimationStyle.h"

namespace tidex {

// Fades a frame; on any other kind of element it never starts. It takes one tick for each 20 ms of its duration.
class CAnimationStyleFadeInOut final : public CAnimationStyleBase {
 public:
  CAnimationStyleFadeInOut(CElement site, int endAlpha, int startAlpha, int durationMs);

 private:
  bool Begin() override;
  bool Step() override;
  void End() override;
  bool CanFade() const;

  const int m_startAlpha;
  const int m_endAlpha;
  const int m_alphaStep;
};

// Pulses an element until it is removed.
class CAnimationStyleFadeInOutCycle final : public CAnimationStyleBase {
 public:
  explicit CAnimationStyleFadeInOutCycle(CElement site)
      : CAnimationStyleBase(std::move(site), AnimationType::Cycle, AnimationEnd::Cycled) {}

 private:
  bool Begin() override;
  bool Step() override;
  void End() override;

  int m_alphaStep = 12;
};

// The edge that stays where it is.
enum class ResizeAnchor { Top = 100, Bottom = 101 };

// Takes an element from one size to another in about four ticks.
class CAnimationStyleResize final : public CAnimationStyleBase {
 public:
  CAnimationStyleResize(CElement site, const RECT& start, const RECT& end, ResizeAnchor anchor = ResizeAnchor::Top);

 private:
  bool Begin() override;
  bool Step() override;

  const RECT m_start;
  const SIZE m_endSize;
  const SIZE m_step;
  const ResizeAnchor m_anchor;
};

}  // namespace tidex
