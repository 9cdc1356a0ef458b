// The hidden window through which other threads have calls run on the UI thread. It is made by the first GetInstance,
// which must come from the UI thread, and lives until the process ends; Post, Send and SendAndWait work from any
// thread.
//
//   CUIThreadWindow::GetInstance().Post(m_lifetime.Bind([this, point] { OnStep(point); }));
#pragma once

#include <windows.h>

#include <deque>
#include <memory>
#include <utility>

#include "win/Handles.h"
#include "win/Sync.h"
#include "win/Window.h"

namespace tidex {

// wParam is an ISimpleBind*. A sent call stays the sender's; a posted one is destroyed by the window.
inline constexpr UINT WM_UITHREAD_SENDCALL = 3002;
inline constexpr UINT WM_UITHREAD_POSTCALL = 3003;
// Sent without waiting, as a wake-up: runs the oldest call that waits in the window's queue, if any is left.
inline constexpr UINT WM_UITHREAD_WAKEUP = 3004;

// A call together with its arguments.
class ISimpleBind {
 public:
  virtual ~ISimpleBind() = default;
  virtual void Invoke() = 0;
};

template <class Function>
class CBoundCall final : public ISimpleBind {
 public:
  explicit CBoundCall(Function function) : m_function(std::move(function)) {}
  void Invoke() override { m_function(); }

 private:
  Function m_function;
};

class CUIThreadWindow final : public win::CWindowImpl {
 public:
  static CUIThreadWindow& GetInstance();

  // A window of the calling thread, for a thread that stands in for the UI thread (as in tests). The object must
  // outlive every call made through it, and is destroyed on its thread, or once that thread has ended.
  static std::unique_ptr<CUIThreadWindow> MakeForCurrentThread();

  // Runs the function on a later turn of the UI thread's loop. It must own, or watch, whatever it touches.
  // False, with the function destroyed unrun, when there is no window or its queue is full.
  template <class Function>
  bool Post(Function function) {
    return PostCall(std::make_unique<CBoundCall<Function>>(std::move(function)));
  }

  // Returns when the UI thread has run the function. False when there is no window.
  template <class Function>
  bool Send(Function function) {
    CBoundCall<Function> call(std::move(function));
    return SendCall(call);
  }

  // Runs the function on the UI thread wherever a sent message would be heard there: in any modal loop, in a wait
  // that handles only sent messages, inside a send to another thread. True when it has run. False when there is no
  // window, when the UI thread has ended, or when `release` (if not null) is signalled first: the function is then
  // destroyed unrun, or, when the UI thread had already begun it, left to finish there. On the UI thread itself it
  // runs at once.
  template <class Function>
  bool SendAndWait(Function function, HANDLE release = nullptr) {
    return SendAndWaitCall(std::make_unique<CBoundCall<Function>>(std::move(function)), release);
  }

 private:
  struct WaitedCall;

  CUIThreadWindow();

  bool PostCall(std::unique_ptr<ISimpleBind> call);
  bool SendCall(ISimpleBind& call);
  bool SendAndWaitCall(std::unique_ptr<ISimpleBind> call, HANDLE release);
  void RunWaitedCall();
  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  const DWORD m_threadId;
  const win::UniqueHandle m_thread;  // signalled when the UI thread has ended
  win::CCriticalSection m_waitedLock;
  std::deque<std::shared_ptr<WaitedCall>> m_waited;
};

}  // namespace tidex
