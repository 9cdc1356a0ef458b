// The decelerating animations. A thread of their own keeps their time and posts each step; all else, the element and
// the callback included, happens on the UI thread. The owner keeps the object: destroying it drops the steps and the
// end that are still to come, leaves the element where it is, and does not wait.
#pragma once

#include <memory>

#include "page/animation/AnimationStyle.h"

namespace tidex {

// How much of the distance is covered after `elapsedMs`, at a speed that falls evenly to 0 at `durationMs`.
int DeceleratedOffset(int distance, int durationMs, DWORD elapsedMs);

class CMotionAnimation : public CAnimationStyleBase {
 public:
  ~CMotionAnimation() override { Cancel(); }

  // Runs once; the end always comes on a later turn of the message loop.
  void Start() override;
  void Stop() override;

  // The distance covered so far.
  int GetOffset() const { return m_offset; }

 protected:
  struct Motion {
    int distance;
    int durationMs;
    DWORD pauseMs;  // between two steps
    int threadPriority;
  };

  CMotionAnimation(CElement site, AnimationType type, const Motion& motion);

  // Puts the element where it belongs at that offset.
  virtual void Place(int offset) = 0;
  virtual void OnMoved() {}

 private:
  struct Run;

  static void MotionThreadProc(const std::shared_ptr<Run>& run);
  void StartThread();
  void Cancel();
  void OnStep(int offset);
  void OnArrived();
  void End() override;

  const Motion m_motion;
  int m_offset = 0;
  std::shared_ptr<Run> m_run;
  win::CLifetime m_lifetime;
};

enum class MoveDirection { Left = 1, Right = 2, Up = 3, Down = 4 };

// Slides an element. `from` and `to` are places of its left or top edge; it is put at `from` at once.
class CAnimationStyleMoveNB final : public CMotionAnimation {
 public:
  CAnimationStyleMoveNB(CElement site, int from, int to, int durationMs, MoveDirection direction,
                        int threadPriority = THREAD_PRIORITY_NORMAL);

  MoveDirection GetDirection() const { return m_direction; }

 private:
  void Place(int offset) override;

  const int m_from;
  const MoveDirection m_direction;
};

// Lowers an element's bottom edge from that of `start`, which it is given at once, to that of `end`. It shows the
// element when it starts, and reports each step.
class CAnimationStyleResizeNB final : public CMotionAnimation {
 public:
  CAnimationStyleResizeNB(CElement site, const RECT& start, const RECT& end, int durationMs);

 private:
  bool Begin() override;
  void Place(int offset) override;
  void OnMoved() override { NotifyStep(); }

  const int m_startHeight;
  const int m_targetHeight;
};

}  // namespace tidex
