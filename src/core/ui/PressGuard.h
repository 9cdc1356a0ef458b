// Keeps a button that removes or changes the user's things from acting on a press that was not meant for it. A press
// counts only when its button-down came after the button had stood, shown and enabled, at its place for the system's
// double-click time (GetDoubleClickTime). So a button that appears where another one was, or under the pointer, does
// nothing with a press that was aimed at what stood there before and that the UI thread takes from its queue late; the
// same press once the button has stood that long acts as before. UI thread.
//
// The guard learns when a press began from the thread's messages as they are taken from the queue (a hook of the
// thread, while any guard lives), and looks at its button's place at each of them, so that it needs nothing of the UI
// engine beyond its elements: a change that the engine makes by itself counts as well as one of ours.
#pragma once

#include <windows.h>

#include "core/ui/Element.h"

namespace tidex {

class CPressGuard {
 public:
  // Watches nothing; Accepts answers false.
  CPressGuard();
  // Watches `button` from now on, as if it had just been shown.
  explicit CPressGuard(CElement button);
  ~CPressGuard();
  CPressGuard(const CPressGuard&) = delete;
  CPressGuard& operator=(const CPressGuard&) = delete;

  void Watch(CElement button);
  const CElement& Button() const { return m_button; }
  // False once the button has been taken out of its window, as a row of a list that is built again.
  bool IsInWindow() const;

  // For the click that the button sends now: whether the press that it ends began on the button after the button had
  // stood for the double-click time. False for a click that no button-down or key press of the queue began.
  bool Accepts() const { return m_pressAccepted; }

 private:
  class CWatch;

  // Where and how the button stands; equal places mean that it has not changed.
  struct Place {
    bool usable = false;
    HWND window = nullptr;
    RECT rect{};

    bool operator==(const Place& other) const;
  };

  static Place Measure(const CElement& button);
  // At each message taken from the queue, before it is handled; `pressTime` is its time when it begins a press.
  void Look(DWORD now, const DWORD* pressTime);

  CElement m_button;
  Place m_place;
  DWORD m_since = 0;  // when the button took its place, in the clock of GetTickCount and message times
  bool m_pressAccepted = false;
};

}  // namespace tidex
