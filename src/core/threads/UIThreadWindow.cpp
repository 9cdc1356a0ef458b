#include "core/threads/UIThreadWindow.h"

#include "win/Guard.h"
#include "win/Module.h"

namespace tidex {

CUIThreadWindow& CUIThreadWindow::GetInstance() {
  static auto* const window = new CUIThreadWindow;
  return *window;
}

CUIThreadWindow::CUIThreadWindow() {
  win::PinCurrentModule();
  Create({.className = L"TidexUIThreadWindow"});
}

bool CUIThreadWindow::PostCall(std::unique_ptr<ISimpleBind> call) {
  if (!IsWindow(Handle()) || !PostMessageW(Handle(), WM_UITHREAD_POSTCALL, reinterpret_cast<WPARAM>(call.get()), 0)) {
    return false;
  }
  static_cast<void>(call.release());  // the window's from now on
  return true;
}

bool CUIThreadWindow::SendCall(ISimpleBind& call) {
  return IsWindow(Handle()) && SendMessageW(Handle(), WM_UITHREAD_SENDCALL, reinterpret_cast<WPARAM>(&call), 0) != 0;
}

win::MessageResult CUIThreadWindow::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_UITHREAD_SENDCALL && message != WM_UITHREAD_POSTCALL) return std::nullopt;
  auto* const call = reinterpret_cast<ISimpleBind*>(wParam);
  if (!call) return FALSE;
  const std::unique_ptr<ISimpleBind> owner(message == WM_UITHREAD_POSTCALL ? call : nullptr);
  win::Guard([call] { call->Invoke(); });
  return TRUE;
}

}  // namespace tidex
