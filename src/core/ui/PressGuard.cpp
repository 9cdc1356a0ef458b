#include "core/ui/PressGuard.h"

#include <algorithm>
#include <vector>

#include "win/Guard.h"

namespace tidex {
namespace {

// Later of two times of the tick clock, which wraps.
DWORD Later(DWORD a, DWORD b) {
  return static_cast<LONG>(a - b) >= 0 ? a : b;
}

// The message begins a press: a button-down, or the first of a key's downs that presses the focused button.
bool BeginsPress(const MSG& message) {
  switch (message.message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return true;
    case WM_KEYDOWN:
      return (message.wParam == VK_RETURN || message.wParam == VK_SPACE) && !(message.lParam & KF_REPEAT << 16);
    default:
      return false;
  }
}

}  // namespace

// The thread's guards and the hook that shows them each message taken from the queue.
class CPressGuard::CWatch {
 public:
  static void Add(CPressGuard& guard) {
    Guards().push_back(&guard);
    if (!s_hook) s_hook = SetWindowsHookExW(WH_GETMESSAGE, OnMessage, nullptr, GetCurrentThreadId());
  }

  static void Remove(CPressGuard& guard) {
    std::erase(Guards(), &guard);
    if (Guards().empty() && s_hook) UnhookWindowsHookEx(std::exchange(s_hook, nullptr));
  }

 private:
  static std::vector<CPressGuard*>& Guards() {
    static std::vector<CPressGuard*> guards;
    return guards;
  }

  static LRESULT CALLBACK OnMessage(int code, WPARAM removal, LPARAM parameter) {
    if (code == HC_ACTION && removal == PM_REMOVE) {
      win::Guard([&] {
        const MSG& message = *reinterpret_cast<const MSG*>(parameter);
        // A message posted after a change may carry a later time than the tick count, which moves in coarser steps.
        const DWORD now = Later(GetTickCount(), message.time);
        const bool press = BeginsPress(message);
        // Looking calls only into the UI engine, which adds or removes no guard.
        for (CPressGuard* guard : Guards()) guard->Look(now, press ? &message.time : nullptr);
      });
    }
    return CallNextHookEx(nullptr, code, removal, parameter);
  }

  static inline HHOOK s_hook = nullptr;
};

bool CPressGuard::Place::operator==(const Place& other) const {
  return usable == other.usable && window == other.window && EqualRect(&rect, &other.rect);
}

CPressGuard::CPressGuard() {
  CWatch::Add(*this);
}

CPressGuard::CPressGuard(CElement button) : CPressGuard() {
  Watch(std::move(button));
}

CPressGuard::~CPressGuard() {
  CWatch::Remove(*this);
}

void CPressGuard::Watch(CElement button) {
  m_button = std::move(button);
  m_place = Measure(m_button);
  m_since = GetTickCount();
  m_pressAccepted = false;
}

bool CPressGuard::IsInWindow() const {
  return win::Guard(false, [&] { return m_button && m_button.Window() != nullptr; });
}

CPressGuard::Place CPressGuard::Measure(const CElement& button) {
  return win::Guard(Place{}, [&] {
    Place place;
    if (!button || button->TestShown() != S_OK || button.IsDisabled()) return place;
    place.window = button.Window();
    place.usable = place.window && IsWindowVisible(place.window) && IsWindowEnabled(place.window);
    place.rect = button.Rect();
    return place;
  });
}

void CPressGuard::Look(DWORD now, const DWORD* pressTime) {
  if (!m_button) return;
  if (const Place place = Measure(m_button); !(place == m_place)) {
    m_place = place;
    m_since = now;
  }
  if (!pressTime) return;
  const auto stood = static_cast<LONG>(*pressTime - m_since);
  m_pressAccepted = m_place.usable && stood >= static_cast<LONG>(GetDoubleClickTime());
}

}  // namespace tidex
