// An element that slides over a part of a detail dialog and away again, such as a running-program warning. It takes no
// clicks while it moves and is hidden while it is away. A member of its dialog; UI thread only.
#pragma once

#include <functional>

#include "core/ui/Element.h"
#include "page/animation/AnimationStyle.h"

namespace tidex {

class CDetailDlgBase;

class CSlidingPanel final : private IAnimateCallback {
 public:
  // Where it comes from and goes back to.
  enum class Edge { Right, Bottom };

  CSlidingPanel(CDetailDlgBase& dialog, Edge edge, int animationId);
  ~CSlidingPanel();
  CSlidingPanel(const CSlidingPanel&) = delete;
  CSlidingPanel& operator=(const CSlidingPanel&) = delete;

  // Hides the element. With an empty one, as when the theme has none, sliding does nothing.
  void Attach(const CElement& panel, std::function<void()> onSlidOut = {});
  const CElement& Element() const { return m_panel; }
  explicit operator bool() const { return static_cast<bool>(m_panel); }

  // Comes to rest with its top-left corner on that of `place`. A slide that still runs is dropped.
  void SlideIn(const CElement& place);
  void SlideOut();
  // From the start of the slide in until the start of the slide out.
  bool IsIn() const { return m_in; }

 private:
  void Slide(bool in);
  void OnAnimateEnd(IAnimationStyle& animation, int id, AnimationEnd end) override;

  CDetailDlgBase& m_dialog;
  const Edge m_edge;
  const int m_animationId;
  CElement m_panel;
  std::function<void()> m_onSlidOut;
  IAnimationStyle* m_animation = nullptr;  // kept by the dialog
  int m_restingEdge = 0;
  bool m_in = false;
};

}  // namespace tidex
