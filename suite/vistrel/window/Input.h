// Turns one window's mouse and keyboard messages into hover, press, focus, clicks and tips of its elements. Any event
// may remove elements or destroy the window, so everything is held by reference and looked at again afterwards.
// UI thread.
#pragma once

#include <optional>

#include "vistrel/elements/Element.h"
#include "vistrel/window/Popup.h"
#include "vistrel/window/Timer.h"

namespace vistrel {

class CInput {
 public:
  explicit CInput(CWindow& window) : m_window(window) {}

  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // First offered to the listeners of the window; E_ABORT from one keeps the list still.
  void OnWheel(WPARAM wParam, LPARAM lParam);

  // The element that a click at the point would reach.
  CElement* TargetAt(POINT point) const;
  const CElement* Hovered() const { return m_hovered.Get(); }
  CElement* Focused() const { return m_focused.Get(); }
  bool ShowsFocusOn(const CElement& element) const { return m_keyboardInUse && m_focused.Get() == &element; }
  void Focus(CElement* element);

  // Whether other content has come to lie under the resting pointer.
  bool IsHoverStale() const { return m_pointer && !m_pressed && TargetAt(*m_pointer) != m_hovered.Get(); }
  void RefreshHover();
  // Ends the hover and the press inside the element, with events.
  void ResetPointer(const CElement& within);
  // Lets go, without events, of an element that leaves the window and of everything in it.
  void Forget(const CElement& leaving);

 private:
  bool OfferWheel(WPARAM wParam, LPARAM lParam);
  void OnMove(POINT point);
  void OnLeave();
  void OnButtonDown(POINT point, bool doubleClick);
  void OnButtonUp(POINT point);
  bool OnKey(UINT message, WPARAM key, LPARAM details);
  void OnPointerRests();
  void Hover(CElement* element);
  void EndPress();
  void FocusForPress(CElement* target);
  bool FocusNextTabStop(bool backwards);
  void DragWindow(POINT point) const;
  void ShowTip(POINT point);

  CWindow& m_window;
  std::optional<POINT> m_pointer;  // while it is in the window
  POINT m_pressPoint{};
  ComPtr<CElement> m_hovered;
  ComPtr<CElement> m_pressed;
  ComPtr<CElement> m_focused;
  bool m_keyboardInUse = false;
  CTimer m_restTimer;
  CPopup m_tip;
};

}  // namespace vistrel
