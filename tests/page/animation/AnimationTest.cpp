#include <gmock/gmock.h>
#include <tlhelp32.h>

#include <set>

#include "core/threads/UIThreadWindow.h"
#include "page/animation/AnimMgr.h"
#include "page/animation/MotionAnimations.h"
#include "page/animation/TimedAnimations.h"
#include "page/controls/ControlStage.h"
#include "support/MessagePump.h"
#include "win/Geometry.h"
#include "win/Handles.h"

namespace tidex::test {
namespace {

using testing::ElementsAre;

class AnimationTest : public testing::Test, public IAnimateCallback {
 protected:
  void OnAnimateStep(IAnimationStyle&, int) override {
    ++m_steps;
    if (m_onStep) m_onStep();
  }
  void OnAnimateEnd(IAnimationStyle&, int, AnimationEnd end) override {
    m_ends.push_back(end);
    if (m_onEnd) m_onEnd();
  }

  // Beats the timer by hand until the animation has ended, and answers what `read` gave after each beat.
  template <class Read>
  std::vector<int> TickToEnd(std::unique_ptr<IAnimationStyle> style, Read read) {
    EXPECT_TRUE(m_scope.Run(1, std::move(style)));
    std::vector<int> values;
    while (m_manager.Contains(1) && values.size() < 20) {
      m_manager.OnAnimTimer();
      values.push_back(read());
    }
    return values;
  }

  CControlStage m_stage;
  CElement m_frame = m_stage.Frame();
  CAnimMgr& m_manager = CAnimMgr::Instance();
  CAnimationScope m_scope{*this};
  int m_steps = 0;
  std::vector<AnimationEnd> m_ends;
  std::function<void()> m_onStep;
  std::function<void()> m_onEnd;
};

TEST_F(AnimationTest, FadeReportsItsStepsAndOneEndAndThenTheTimerStops) {
  auto fade = std::make_unique<CAnimationStyleFadeInOut>(m_frame, 55, 250, 60);
  EXPECT_THAT(TickToEnd(std::move(fade), [&] { return m_frame.Alpha(); }), ElementsAre(185, 120, 55));
  EXPECT_EQ(m_steps, 2);
  EXPECT_THAT(m_ends, ElementsAre(AnimationEnd::Faded));
  EXPECT_FALSE(m_manager.IsTicking());

  EXPECT_FALSE(m_scope.Run(1, std::make_unique<CAnimationStyleFadeInOut>(m_stage.Label(), 55, 250, 60)));
  EXPECT_FALSE(m_manager.IsTicking());

  // Pins a mend: a fade whose step rounds to 0 ends at its first tick.
  auto shortFade = std::make_unique<CAnimationStyleFadeInOut>(m_frame, 254, 255, 100);
  EXPECT_THAT(TickToEnd(std::move(shortFade), [&] { return m_frame.Alpha(); }), ElementsAre(254));
  EXPECT_THAT(m_ends, ElementsAre(AnimationEnd::Faded, AnimationEnd::Faded));
}

TEST_F(AnimationTest, ResizeClampsItsLastStepAndKeepsItsAnchor) {
  const auto resize = [&](LONG height, ResizeAnchor anchor) {
    return std::make_unique<CAnimationStyleResize>(m_frame, RECT{0, 200, 100, 240}, RECT{0, 0, 100, height}, anchor);
  };
  EXPECT_THAT(TickToEnd(resize(50, ResizeAnchor::Top), [&] { return m_frame.Rect().bottom; }),
              ElementsAre(242, 244, 246, 248, 250));
  EXPECT_THAT(TickToEnd(resize(38, ResizeAnchor::Bottom), [&] { return m_frame.Rect().top; }), ElementsAre(202));
  EXPECT_THAT(m_ends, ElementsAre(AnimationEnd::Resized, AnimationEnd::Resized));
}

// Pins a mend: a style that another's tick removes is not ticked.
TEST_F(AnimationTest, ACycleRunsUntilRemovedEvenFromInsideAnotherOnesTick) {
  ASSERT_TRUE(m_scope.Run(2, std::make_unique<CAnimationStyleFadeInOutCycle>(m_frame)));
  EXPECT_FALSE(m_scope.Run(2, std::make_unique<CAnimationStyleFadeInOutCycle>(m_stage.Label())));
  for (int tick = 0; tick < 20; ++tick) m_manager.OnAnimTimer();
  EXPECT_EQ(m_frame.Alpha(), 243);

  ASSERT_TRUE(m_scope.Run(1, std::make_unique<CAnimationStyleFadeInOutCycle>(m_stage.Label())));
  m_steps = 0;
  m_onStep = [&] { m_scope.RemoveAll(); };
  m_manager.OnAnimTimer();
  EXPECT_EQ(m_steps, 1);
  EXPECT_EQ(m_frame.Alpha(), 255);
  EXPECT_THAT(m_ends, testing::IsEmpty());
}

TEST_F(AnimationTest, MotionsArriveExactlyAndMayBeDestroyedInTheirEnd) {
  EXPECT_EQ(DeceleratedOffset(300, 500, 250), 225);

  std::unique_ptr<CMotionAnimation> motion;
  m_onEnd = [&] { motion.reset(); };
  const auto run = [&](std::unique_ptr<CMotionAnimation> next) {
    motion = std::move(next);
    motion->SetCallback(this);
    motion->Start();
    return PumpUntil([&] { return !motion; });
  };
  ASSERT_TRUE(run(std::make_unique<CAnimationStyleMoveNB>(m_frame, 310, 10, 100, MoveDirection::Left)));
  EXPECT_EQ(m_frame.Rect().left, 10);
  EXPECT_EQ(win::Width(m_frame.Rect()), 100);

  m_frame.Hide();
  ASSERT_TRUE(run(std::make_unique<CAnimationStyleResizeNB>(m_frame, RECT{0, 20, 90, 20}, RECT{0, 20, 90, 97}, 100)));
  EXPECT_TRUE(m_frame.IsVisible());
  EXPECT_EQ(m_frame.Rect().bottom, 97);
  EXPECT_THAT(m_ends, ElementsAre(AnimationEnd::Arrived, AnimationEnd::Arrived));
}

// Whatever the motion thread has posted by then reaches nobody: no step moves the element and no second end comes.
// Pins a mend: steps posted by the motion thread do nothing once the animation is stopped or gone.
TEST_F(AnimationTest, AMotionThatIsStoppedFinishedOrDestroyedDropsWhatItHasPosted) {
  using Ending = void (*)(std::unique_ptr<CMotionAnimation>&);
  const struct {
    const char* name;
    Ending end;
    LONG left;
    std::vector<AnimationEnd> ends;
  } cases[] = {
      {"stop", [](auto& move) { move->Stop(); }, 0, {AnimationEnd::Arrived}},
      {"finish", [](auto& move) { move->Finish(); }, 300, {}},
      {"destroy", [](auto& move) { move.reset(); }, 0, {}},
  };
  for (const auto& [name, end, left, ends] : cases) {
    m_ends.clear();
    std::unique_ptr<CMotionAnimation> move =
        std::make_unique<CAnimationStyleMoveNB>(m_frame, 0, 300, 20, MoveDirection::Right);
    move->SetCallback(this);
    PumpPending();
    move->Start();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kPatienceMs, QS_POSTMESSAGE);
    end(move);
    PumpPast(100);
    EXPECT_EQ(m_frame.Rect().left, left) << name;
    EXPECT_EQ(m_ends, ends) << name;
  }
}

std::set<DWORD> ThreadsOfThisProcess() {
  std::set<DWORD> threads;
  const win::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 entry{.dwSize = sizeof(entry)};
  for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) threads.insert(entry.th32ThreadID);
  }
  return threads;
}

// Pins a mend: a UI thread that is busy while a motion runs finds one step with the newest offset waiting, and the
// end, rather than a step for every millisecond; the motion still arrives exactly.
TEST_F(AnimationTest, AMotionLeavesABusyUIThreadOneStepAndItsEnd) {
  PumpPending();
  const std::set<DWORD> before = ThreadsOfThisProcess();
  auto move = std::make_unique<CAnimationStyleMoveNB>(m_frame, 0, 300, 60, MoveDirection::Right);
  move->SetCallback(this);
  move->Start();
  std::vector<win::UniqueHandle> motionThreads;
  for (const DWORD thread : ThreadsOfThisProcess()) {
    if (!before.contains(thread)) motionThreads.emplace_back(OpenThread(SYNCHRONIZE, FALSE, thread));
  }
  ASSERT_EQ(motionThreads.size(), 1u);
  // Busy: nothing of the queue is taken until the motion has ended.
  ASSERT_EQ(WaitForSingleObject(motionThreads[0].get(), kPatienceMs), WAIT_OBJECT_0);

  const HWND window = CUIThreadWindow::GetInstance().Handle();
  int waiting = 0;
  MSG message;
  while (PeekMessageW(&message, window, WM_UITHREAD_POSTCALL, WM_UITHREAD_POSTCALL, PM_REMOVE)) {
    ++waiting;
    DispatchMessageW(&message);
  }
  EXPECT_LE(waiting, 2);
  EXPECT_EQ(m_frame.Rect().left, 300);
  EXPECT_THAT(m_ends, ElementsAre(AnimationEnd::Arrived));
}

}  // namespace
}  // namespace tidex::test
