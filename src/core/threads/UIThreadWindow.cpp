#include "core/threads/UIThreadWindow.h"

#include <mutex>

#include "win/Guard.h"
#include "win/Module.h"

namespace tidex {

struct CUIThreadWindow::WaitedCall {
  explicit WaitedCall(std::unique_ptr<ISimpleBind> call) : call(std::move(call)) {}

  const std::unique_ptr<ISimpleBind> call;
  const win::CEvent ran{win::EventReset::Manual};
};

CUIThreadWindow& CUIThreadWindow::GetInstance() {
  static auto* const window = new CUIThreadWindow;
  return *window;
}

std::unique_ptr<CUIThreadWindow> CUIThreadWindow::MakeForCurrentThread() {
  return std::unique_ptr<CUIThreadWindow>(new CUIThreadWindow);
}

CUIThreadWindow::CUIThreadWindow()
    : m_threadId(GetCurrentThreadId()), m_thread(OpenThread(SYNCHRONIZE, FALSE, m_threadId)) {
  // Mends a window procedure left in a library that the host frees: the window, never destroyed, pins it.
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

// The call waits in the window's own queue and the message is only a wake-up, sent without waiting: a loop can take a
// posted message and leave it undispatched, as a dialog's loop does when the dialog was ended meanwhile, but every loop
// handles sent messages. The caller waits for the call to have run, for the release, and for the UI thread's end.
bool CUIThreadWindow::SendAndWaitCall(std::unique_ptr<ISimpleBind> call, HANDLE release) {
  if (!IsWindow(Handle())) return false;
  if (GetCurrentThreadId() == m_threadId) return SendCall(*call);
  const auto waited = std::make_shared<WaitedCall>(std::move(call));
  if (!waited->ran) return false;
  {
    const std::scoped_lock lock(m_waitedLock);
    m_waited.push_back(waited);
  }
  if (SendNotifyMessageW(Handle(), WM_UITHREAD_WAKEUP, 0, 0)) {
    HANDLE ends[3];
    DWORD count = 0;
    for (const HANDLE end : {waited->ran.get(), m_thread.get(), release}) {
      if (end) ends[count++] = end;
    }
    WaitForMultipleObjects(count, ends, FALSE, INFINITE);
  }
  const std::scoped_lock lock(m_waitedLock);
  std::erase(m_waited, waited);  // when still waiting, it never runs now
  return waited->ran.Wait(0);
}

void CUIThreadWindow::RunWaitedCall() {
  std::shared_ptr<WaitedCall> next;
  {
    const std::scoped_lock lock(m_waitedLock);
    if (m_waited.empty()) return;  // its caller was released, or an earlier wake-up ran it
    next = std::move(m_waited.front());
    m_waited.pop_front();
  }
  win::Guard([&] { next->call->Invoke(); });
  next->ran.Set();
}

win::MessageResult CUIThreadWindow::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_UITHREAD_WAKEUP) {
    RunWaitedCall();
    return 0;
  }
  if (message != WM_UITHREAD_SENDCALL && message != WM_UITHREAD_POSTCALL) return std::nullopt;
  auto* const call = reinterpret_cast<ISimpleBind*>(wParam);
  if (!call) return FALSE;
  const std::unique_ptr<ISimpleBind> owner(message == WM_UITHREAD_POSTCALL ? call : nullptr);
  win::Guard([call] { call->Invoke(); });
  return TRUE;
}

}  // namespace tidex
