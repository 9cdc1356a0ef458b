#include "support/MessagePump.h"

namespace tidex::test {
namespace {

// Conditions may depend on other threads or on files, which wake no message loop.
constexpr DWORD kRecheckMs = 10;

bool DispatchOne(MSG& message) {
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

void WaitForMessage() {
  MsgWaitForMultipleObjectsEx(0, nullptr, kRecheckMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

}  // namespace

bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (MSG message; !condition();) {
    if (GetTickCount64() > deadline) return false;
    if (!DispatchOne(message)) WaitForMessage();
  }
  return true;
}

void PumpPending() {
  // Timers come last and can come for ever.
  for (MSG message; DispatchOne(message) && message.message != WM_TIMER;) {
  }
}

void PumpPast(UINT milliseconds) {
  const UINT_PTR timer = SetTimer(nullptr, 0, milliseconds, nullptr);
  for (MSG message;;) {
    if (!DispatchOne(message)) {
      WaitForMessage();
    } else if (message.message == WM_TIMER && !message.hwnd && message.wParam == timer) {
      break;
    }
  }
  KillTimer(nullptr, timer);
  PumpPending();
}

}  // namespace tidex::test
