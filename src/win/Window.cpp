/*
 * Ties C++ objects to windows and dialogs and routes messages to their OnMessage. Attach stores
 * the object in a window property; the window, subclass and dialog procedures call Dispatch, which
 * looks it up there, and an empty result leads to the default handling. The link is cut at
 * WM_NCDESTROY before the object sees that message. The functions at the end find an owner for a
 * new modal dialog from the state of the windows alone.
 */
#include "win/Window.h"

#include <commctrl.h>
#include <windowsx.h>

#include "win/Geometry.h"
#include "win/Guard.h"
#include "win/Module.h"

namespace win {
namespace {

// The user-data slot is left to whoever else works with the window, such as the UI engine.
constexpr wchar_t kObjectProperty[] = L"Tidex.WindowObject";

void RegisterClassOnce(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{.cbSize = sizeof(windowClass)};
  // A name already registered for this module is left as it is, so the first caller's procedure
  // stays in force.
  if (GetClassInfoExW(CurrentModule(), name, &windowClass)) return;
  windowClass = {.cbSize = sizeof(windowClass),
                 .style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
                 .lpfnWndProc = procedure,
                 .hInstance = CurrentModule(),
                 .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                 .hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                 .lpszClassName = name};
  RegisterClassExW(&windowClass);
}

}  // namespace

CWindowBase::~CWindowBase() {
  // The derived part of the object is already gone here. Detaching first keeps the messages of the
  // destruction from reaching OnMessage.
  if (const HWND window = Detach()) DestroyWindow(window);
}

void CWindowBase::Destroy() {
  if (m_window) DestroyWindow(m_window);
}

void CWindowBase::Attach(HWND window) {
  m_window = window;
  SetPropW(window, kObjectProperty, this);
}

HWND CWindowBase::Detach() {
  if (m_window) RemovePropW(m_window, kObjectProperty);
  return std::exchange(m_window, nullptr);
}

MessageResult CWindowBase::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* const self = static_cast<CWindowBase*>(GetPropW(window, kObjectProperty));
  if (!self) return std::nullopt;
  // The last message comes without the handle, so that its handler can free the object or make a new window.
  if (message == WM_NCDESTROY) self->Detach();
  // The handler may delete the object, so nothing after this call may use it.
  return Guard(std::nullopt, [&] { return self->OnMessage(message, wParam, lParam); });
}

HWND CWindowImpl::Create(const WindowOptions& options) {
  if (Handle()) return nullptr;
  RegisterClassOnce(options.className, WindowProc);
  // The fallback holds only a position. Its width and height mean nothing, which is why the size
  // is chosen separately below.
  const RECT rect = options.rect.value_or(RECT{CW_USEDEFAULT, CW_USEDEFAULT});
  return CreateWindowExW(options.exStyle, options.className, options.title, options.style, rect.left, rect.top,
                         options.rect ? Width(rect) : CW_USEDEFAULT, options.rect ? Height(rect) : CW_USEDEFAULT,
                         options.parent, reinterpret_cast<HMENU>(options.id), CurrentModule(), this);
}

LRESULT CWindowImpl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    // Create passes the object as the creation parameter. Messages that come before this one, such
    // as WM_GETMINMAXINFO, find no object and get the default handling.
    static_cast<CWindowImpl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams)->Attach(window);
  }
  const MessageResult result = Dispatch(window, message, wParam, lParam);
  return result ? *result : DefWindowProcW(window, message, wParam, lParam);
}

bool CSubclassedWindow::Subclass(HWND window) {
  // A window carries at most one object. The subclass is set last, so a refusal leaves nothing to
  // undo.
  if (Handle() || GetPropW(window, kObjectProperty) || !SetWindowSubclass(window, SubclassProc, 0, 0)) return false;
  Attach(window);
  return true;
}

void CSubclassedWindow::Unsubclass() {
  if (const HWND window = Detach()) RemoveWindowSubclass(window, SubclassProc, 0);
}

LRESULT CSubclassedWindow::CallDefault(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefSubclassProc(Handle(), message, wParam, lParam);
}

LRESULT CSubclassedWindow::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  const MessageResult result = Dispatch(window, message, wParam, lParam);
  // Works from the window handle alone, since the handler may have freed the object by now.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, SubclassProc, 0);
  return result ? *result : DefSubclassProc(window, message, wParam, lParam);
}

// A modeless dialog is left to the base destructor, which destroys its window.
CDialogImpl::~CDialogImpl() {
  // A modal loop still on the stack must enable the owner again and destroy the window itself.
  if (m_modal && Handle()) EndDialog(Detach(), IDCANCEL);
}

INT_PTR CDialogImpl::DoModal(HWND owner) {
  if (Handle()) return -1;
  // Set before the call, which returns only when the dialog closes; End and the destructor read it
  // in the meantime.
  m_modal = true;
  return DialogBoxParamW(ResourceModule(), MAKEINTRESOURCEW(m_templateId), owner, DialogProc,
                         reinterpret_cast<LPARAM>(this));
}

HWND CDialogImpl::Create(HWND owner) {
  if (Handle()) return nullptr;
  m_modal = false;
  return CreateDialogParamW(ResourceModule(), MAKEINTRESOURCEW(m_templateId), owner, DialogProc,
                            reinterpret_cast<LPARAM>(this));
}

void CDialogImpl::End(INT_PTR result) {
  if (m_modal && Handle()) {
    // Only marks the dialog as finished; the modal loop then enables the owner and destroys the
    // window.
    EndDialog(Handle(), result);
  } else {
    Destroy();
  }
}

INT_PTR CDialogImpl::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) reinterpret_cast<CDialogImpl*>(lParam)->Attach(window);
  const MessageResult result = Dispatch(window, message, wParam, lParam);
  // A dialog procedure answers whether it handled the message, and the result itself goes into a
  // window slot. The macro does both, and returns the result directly for the few messages that
  // expect it.
  return result ? SetDlgMsgResult(window, message, *result) : FALSE;
}

namespace {

struct ModalOwnerSearch {
  HWND root;
  HWND found = nullptr;
};

// Pop-ups that never take the input, such as menus, do not count.
BOOL CALLBACK FindWindowStandingOver(HWND candidate, LPARAM lParam) {
  auto& search = *reinterpret_cast<ModalOwnerSearch*>(lParam);
  if (!IsWindowVisible(candidate) || !IsWindowEnabled(candidate) ||
      (GetWindowLongW(candidate, GWL_EXSTYLE) & WS_EX_NOACTIVATE))
    return TRUE;
  // Follows the whole chain, so indirect ownership counts: if the root owns a disabled dialog that
  // owns an enabled one, the second is found.
  for (HWND owner = GetWindow(candidate, GW_OWNER); owner; owner = GetWindow(owner, GW_OWNER)) {
    if (owner != search.root) continue;
    search.found = candidate;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

bool IsUnderModalWindow(HWND window) {
  const HWND root = GetAncestor(window, GA_ROOT);
  // A modal dialog disables its owner, so a disabled root is taken as the sign of one.
  return root && !IsWindowEnabled(root);
}

HWND ChooseModalOwner(HWND window) {
  if (!IsUnderModalWindow(window)) return window;
  // Top-level windows come frontmost first.
  ModalOwnerSearch search{GetAncestor(window, GA_ROOT)};
  // Looks only at windows of the calling thread; with no match, the window passed in is returned.
  EnumThreadWindows(GetCurrentThreadId(), FindWindowStandingOver, reinterpret_cast<LPARAM>(&search));
  return search.found ? search.found : window;
}

}  // namespace win
