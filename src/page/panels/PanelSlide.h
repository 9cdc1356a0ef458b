// Slides a panel's element into or out of its place. However the slide ends, the element is back in that place and
// takes the mouse again. UI thread.
#pragma once

#include <functional>
#include <memory>

#include "page/animation/MotionAnimations.h"

namespace tidex {

class CPanelSlide final : private IAnimateCallback {
 public:
  enum class Way { OutToRight, OutToBottom, InFromTop, InFromRight };

  // Replaces a slide that is under way. `done` runs at the end, and may destroy this object.
  void Start(const CElement& site, const RECT& place, Way way, int durationMs, std::function<void()> done);
  // `done` is not called.
  void Cancel();

 private:
  void OnAnimateEnd(IAnimationStyle& style, int id, AnimationEnd end) override;

  std::unique_ptr<CAnimationStyleMoveNB> m_move;
  RECT m_place{};
  std::function<void()> m_done;
};

}  // namespace tidex
