// Windows and dialogs whose messages go to a C++ object. An object lives on the thread that made its window.
// No exception leaves a handler, and a handler may destroy the window or the object itself.
#pragma once

#include <windows.h>

#include <optional>

#include "win/Lifetime.h"

namespace win {

// What a handler answers: the message's result, or nothing for the default handling.
using MessageResult = std::optional<LRESULT>;

class CWindowBase {
 public:
  CWindowBase(const CWindowBase&) = delete;
  CWindowBase& operator=(const CWindowBase&) = delete;

  // Null before the window is made and after it is destroyed.
  HWND Handle() const { return m_window; }
  void Destroy();

  LifetimeWatch Watch() const { return m_lifetime.Watch(); }

 protected:
  CWindowBase() = default;
  // Destroys a window that is still there. The handler hears nothing of that, so a class that cleans up in
  // WM_DESTROY calls Destroy in its own destructor.
  virtual ~CWindowBase();

  virtual MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  void Attach(HWND window);
  // Leaves the window alone from now on, and answers it.
  HWND Detach();
  // Hands a message to the object of the window, if it has one.
  static MessageResult Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  HWND m_window = nullptr;
  CLifetime m_lifetime;
};

struct WindowOptions {
  const wchar_t* className = L"TidexWindow";  // registered on first use
  const wchar_t* title = nullptr;
  DWORD style = WS_POPUP;
  DWORD exStyle = 0;
  HWND parent = nullptr;     // the owner of a pop-up; HWND_MESSAGE for a message-only window
  std::optional<RECT> rect;  // the system's choice when absent
  UINT id = 0;               // of a child window
};

class CWindowImpl : public CWindowBase {
 public:
  // The window, or null.
  HWND Create(const WindowOptions& options);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

// Takes the messages of an existing window first; what it does not handle goes on to the window's own procedure.
class CSubclassedWindow : public CWindowBase {
 public:
  bool Subclass(HWND window);
  void Unsubclass();

 protected:
  ~CSubclassedWindow() override { Unsubclass(); }

  // The default handling, for a handler that has more to do afterwards.
  LRESULT CallDefault(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);
};

// A dialog from a template in this module's resources.
class CDialogImpl : public CWindowBase {
 public:
  // Runs the modal loop and answers the value given to End; -1 when the dialog cannot be created.
  INT_PTR DoModal(HWND owner);
  // Makes the dialog modeless. The window, or null.
  HWND Create(HWND owner);
  // Ends a modal dialog with the result, destroys a modeless one.
  void End(INT_PTR result);

 protected:
  explicit CDialogImpl(int templateId) : m_templateId(templateId) {}
  ~CDialogImpl() override;

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  int m_templateId;
  bool m_modal = false;
};

// Whether a modal window of this program stands over `window`: while one does, the window's top-level window is
// disabled. A window opened over it now would give that back when it closes, while the other one still runs.
bool IsUnderModalWindow(HWND window);

// Mends a prompt whose closing gave the main window its input back under a modal loop that still ran.
// The owner for a modal window that opens on its own rather than at the user's click, as a prompt after a clean does.
// While another window of this thread stands modal over `window`, it is the frontmost of those: closing the new window
// then gives the input back to it and leaves `window` disabled. Else `window` itself.
HWND ChooseModalOwner(HWND window);

}  // namespace win
