// The hidden window through which other threads have calls run on the UI thread. It is made by the first GetInstance,
// which must come from the UI thread, and lives until the process ends; Post and Send work from any thread.
//
//   CUIThreadWindow::GetInstance().Post(m_lifetime.Bind([this, point] { OnStep(point); }));
#pragma once

#include <windows.h>

#include <memory>
#include <utility>

#include "win/Window.h"

namespace tidex {

// wParam is an ISimpleBind*. A sent call stays the sender's; a posted one is destroyed by the window.
inline constexpr UINT WM_UITHREAD_SENDCALL = 3002;
inline constexpr UINT WM_UITHREAD_POSTCALL = 3003;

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

 private:
  CUIThreadWindow();

  bool PostCall(std::unique_ptr<ISimpleBind> call);
  bool SendCall(ISimpleBind& call);
  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace tidex
