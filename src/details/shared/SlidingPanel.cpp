#include "details/shared/SlidingPanel.h"

#include <utility>

#include "core/ui/ElementHelpers.h"
#include "details/shared/DetailDlgBase.h"
#include "details/shared/DetailElements.h"
#include "page/animation/MotionAnimations.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

constexpr int kSlideMs = 500;

// Makes the engine find out anew what lies under a pointer that has not moved.
void RefreshHover(HWND window) {
  const POINT cursor = GetCursorInClient(window);
  PostMessageW(window, WM_MOUSELEAVE, 0, 0);
  PostMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(cursor.x, cursor.y));
}

}  // namespace

CSlidingPanel::CSlidingPanel(CDetailDlgBase& dialog, Edge edge, int animationId)
    : m_dialog(dialog), m_edge(edge), m_animationId(animationId) {}

CSlidingPanel::~CSlidingPanel() {
  m_dialog.RemoveAnimation(m_animation);
}

void CSlidingPanel::Attach(const CElement& panel, std::function<void()> onSlidOut) {
  m_panel = panel;
  m_onSlidOut = std::move(onSlidOut);
  ShowElement(m_panel, false);
}

void CSlidingPanel::SlideIn(const CElement& place) {
  if (!m_panel) return;
  MoveOnto(m_panel, place);
  m_restingEdge = m_edge == Edge::Right ? m_panel.Rect().left : m_panel.Rect().top;
  Slide(true);
  m_panel.Show();
}

void CSlidingPanel::SlideOut() {
  if (m_in) Slide(false);
}

void CSlidingPanel::Slide(bool in) {
  m_in = in;
  m_dialog.RemoveAnimation(m_animation);
  m_panel->ResetPointer();
  SetElementNewEngineFlag(m_panel, true);

  const bool sideways = m_edge == Edge::Right;
  const int away = m_restingEdge + (sideways ? win::Width(m_panel.Rect()) : win::Height(m_panel.Rect()));
  const MoveDirection inwards = sideways ? MoveDirection::Left : MoveDirection::Up;
  const MoveDirection outwards = sideways ? MoveDirection::Right : MoveDirection::Down;
  m_animation = m_dialog.AddAnimation(
      in ? std::make_unique<CAnimationStyleMoveNB>(m_panel, away, m_restingEdge, kSlideMs, inwards)
         : std::make_unique<CAnimationStyleMoveNB>(m_panel, m_restingEdge, away, kSlideMs, outwards));
  m_animation->SetId(m_animationId);
  m_animation->SetCallback(this);
  m_animation->Start();
}

void CSlidingPanel::OnAnimateEnd(IAnimationStyle&, int, AnimationEnd) {
  m_dialog.RemoveAnimation(std::exchange(m_animation, nullptr));
  SetElementNewEngineFlag(m_panel, false);
  m_panel->RefreshHost(FALSE);
  if (m_in) return;

  m_panel.Hide();
  if (m_onSlidOut) m_onSlidOut();
  RefreshHover(m_dialog.Handle());
}

}  // namespace tidex
