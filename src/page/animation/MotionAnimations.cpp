#include "page/animation/MotionAnimations.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "core/threads/UIThreadWindow.h"
#include "win/Geometry.h"
#include "win/Guard.h"
#include "win/Thread.h"

namespace tidex {
namespace {

constexpr DWORD kMovePauseMs = 1;
constexpr DWORD kGrowPauseMs = 35;

}  // namespace

int DeceleratedOffset(int distance, int durationMs, DWORD elapsedMs) {
  if (durationMs <= 0 || elapsedMs >= static_cast<DWORD>(durationMs)) return distance;
  const float duration = durationMs;
  const float time = elapsedMs;
  const float deceleration = 2 * distance / (duration * duration);
  return std::min(static_cast<int>(deceleration * duration * time - deceleration * time * time / 2), distance);
}

// What the motion thread shares with the UI thread. The thread only works out offsets; the UI thread does the rest.
struct CMotionAnimation::Run {
  const Motion motion;
  // Mends steps that reached a stopped or deleted animation: they go through this weak pointer.
  const win::WeakPtr<CMotionAnimation> animation;  // read on the UI thread only
  std::atomic<int> offset = 0;
  std::atomic<bool> stepPosted = false;
  std::atomic<bool> cancelled = false;
};

CMotionAnimation::CMotionAnimation(CElement site, AnimationType type, const Motion& motion)
    : CAnimationStyleBase(std::move(site), type, AnimationEnd::Arrived), m_motion(motion) {}

void CMotionAnimation::Start() {
  if (m_run || !m_site || !Begin()) return;
  SetRunning();
  StartThread();
}

void CMotionAnimation::StartThread() {
  CUIThreadWindow& uiThread = CUIThreadWindow::GetInstance();
  m_run = std::make_shared<Run>(m_motion, m_lifetime.Weak(this));
  // Without a thread the element jumps: owners wait for the end.
  if (!win::StartThread([run = m_run] { MotionThreadProc(run); })) {
    uiThread.Post(m_lifetime.Bind([this] { OnArrived(); }));
  }
}

void CMotionAnimation::MotionThreadProc(const std::shared_ptr<Run>& run) {
  const Motion& motion = run->motion;
  if (motion.threadPriority >= THREAD_PRIORITY_LOWEST && motion.threadPriority <= THREAD_PRIORITY_HIGHEST) {
    SetThreadPriority(GetCurrentThread(), motion.threadPriority);
  }
  CUIThreadWindow& uiThread = CUIThreadWindow::GetInstance();
  const DWORD startTick = GetTickCount();
  for (DWORD elapsed = 0; static_cast<int>(elapsed) <= motion.durationMs;) {
    Sleep(motion.pauseMs);
    if (run->cancelled) return;
    elapsed = GetTickCount() - startTick;
    const int offset = DeceleratedOffset(motion.distance, motion.durationMs, elapsed);
    // Mends a motion that lagged far behind its clock: a step a millisecond queued more repaints than a busy UI thread
    // takes, so it gets one step with the newest offset, not a queue of stale ones.
    if (run->offset.exchange(offset) == offset || run->stepPosted.exchange(true)) continue;
    uiThread.Post([run] {
      run->stepPosted = false;
      if (run->animation) run->animation->OnStep(run->offset);
    });
  }
  uiThread.Post([run] {
    if (run->animation) run->animation->OnArrived();
  });
}

void CMotionAnimation::OnStep(int offset) {
  if (offset == m_offset) return;
  m_offset = offset;
  Place(offset);
  OnMoved();
}

void CMotionAnimation::OnArrived() {
  const auto alive = m_lifetime.Watch();
  win::Guard([this] { OnStep(m_motion.distance); });
  if (!alive) return;
  win::Guard([this] { End(); });
  Stop();
}

void CMotionAnimation::End() {
  m_offset = m_motion.distance;
  Place(m_offset);
}

void CMotionAnimation::Stop() {
  Cancel();
  CAnimationStyleBase::Stop();
}

void CMotionAnimation::Cancel() {
  if (m_run) m_run->cancelled = true;
  m_lifetime.Invalidate();
}

CAnimationStyleMoveNB::CAnimationStyleMoveNB(CElement site, int from, int to, int durationMs, MoveDirection direction,
                                             int threadPriority)
    : CMotionAnimation(std::move(site), AnimationType::Move,
                       {std::abs(to - from), durationMs, kMovePauseMs, threadPriority}),
      m_from(from),
      m_direction(direction) {
  if (m_site) Place(0);
}

void CAnimationStyleMoveNB::Place(int offset) {
  const bool backwards = m_direction == MoveDirection::Left || m_direction == MoveDirection::Up;
  const bool horizontal = m_direction == MoveDirection::Left || m_direction == MoveDirection::Right;
  const int edge = backwards ? m_from - offset : m_from + offset;
  const RECT rect = m_site.Rect();
  m_site.SetRect(horizontal ? win::Offset(rect, edge - rect.left, 0) : win::Offset(rect, 0, edge - rect.top));
  m_site->RefreshHost(TRUE);
}

CAnimationStyleResizeNB::CAnimationStyleResizeNB(CElement site, const RECT& start, const RECT& end, int durationMs)
    : CMotionAnimation(std::move(site), AnimationType::Grow,
                       {std::abs(end.bottom - start.top), durationMs, kGrowPauseMs, THREAD_PRIORITY_NORMAL}),
      m_startHeight(win::Height(start)),
      m_targetHeight(std::abs(end.bottom - start.top)) {
  if (m_site) m_site.SetRect(start);
}

bool CAnimationStyleResizeNB::Begin() {
  m_site.Show(true);
  return true;
}

void CAnimationStyleResizeNB::Place(int offset) {
  RECT rect = m_site.Rect();
  rect.bottom = rect.top + std::min(m_startHeight + offset, m_targetHeight);
  m_site.SetRect(rect);
  m_site.Redraw(false);
}

}  // namespace tidex
