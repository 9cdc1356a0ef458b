#include "vistrel/window/Input.h"

#include <windowsx.h>

#include <algorithm>

#include "vistrel/draw/Scale.h"
#include "vistrel/elements/List.h"
#include "vistrel/theme/Theme.h"
#include "vistrel/window/Window.h"

namespace vistrel {
namespace {

constexpr UINT kRestMilliseconds = 500;
constexpr int kWidestTip = 420;
constexpr POINT kTipOffset{12, 20};
constexpr wchar_t kTipStyle[] = L"tooltip";

// Ancestors show the hover of their descendants.
void InvalidateAncestors(const CElement* element) {
  for (CElement* ancestor = element ? element->Parent() : nullptr; ancestor; ancestor = ancestor->Parent()) {
    if (ancestor->HasHoverLook()) ancestor->Invalidate();
  }
}

SIZE TipSize(const std::wstring& text, const Style& style) {
  const CTextLayout layout(text, {style.font});
  const LONG width = std::min<LONG>(layout.Extent().cx, Scale(kWidestTip));
  return {style.padding.left + width + style.padding.right,
          style.padding.top + layout.WrappedHeight(width) + style.padding.bottom};
}

}  // namespace

win::MessageResult CInput::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_MOUSEMOVE:
      OnMove(point);
      return 0;
    case WM_MOUSELEAVE:
      OnLeave();
      return 0;
    case WM_MOUSEHOVER:
      ShowTip(point);
      return 0;
    case WM_LBUTTONDOWN:
      OnButtonDown(point, false);
      return 0;
    case WM_LBUTTONDBLCLK:
      OnButtonDown(point, true);
      return 0;
    case WM_LBUTTONUP:
      OnButtonUp(point);
      return 0;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != m_window.Handle()) EndPress();
      return 0;
    case WM_ENABLE:
    case WM_SHOWWINDOW:
      if (!wParam) OnLeave();
      return std::nullopt;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (const ComPtr<CElement> focused = m_focused) focused->OnFocusChanged(message == WM_SETFOCUS);
      return std::nullopt;
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) != m_window.Handle() || LOWORD(lParam) != HTCLIENT) return std::nullopt;
      SetCursor(m_hovered ? m_hovered->Cursor() : LoadCursorW(nullptr, IDC_ARROW));
      return TRUE;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
    case WM_KEYDOWN:
    case WM_CHAR:
      return OnKey(message, wParam, lParam) ? win::MessageResult(0) : std::nullopt;
    default:
      return std::nullopt;
  }
}

CElement* CInput::TargetAt(POINT point) const {
  CElement* element = m_window.Root().ElementAt(point, {});
  while (element && !element->IsClickTarget()) element = element->Parent();
  return element && element->AcceptsInput() ? element : nullptr;
}

void CInput::Hover(CElement* element) {
  const ComPtr<CElement> entered = element;
  if (entered != m_hovered) {
    const ComPtr<CElement> left = m_hovered;
    m_hovered = entered;
    InvalidateAncestors(left.Get());
    InvalidateAncestors(entered.Get());
    if (m_pointer) SetCursor(entered ? entered->Cursor() : LoadCursorW(nullptr, IDC_ARROW));
    if (left) left->ChangeStateBits(0, kStateHover);
  }
  if (entered && entered == m_hovered) entered->ChangeStateBits(kStateHover, 0);
}

void CInput::RefreshHover() {
  if (IsHoverStale()) Hover(TargetAt(*m_pointer));
}

void CInput::OnMove(POINT point) {
  if (!m_pointer) {
    TRACKMOUSEEVENT request{sizeof(request), TME_LEAVE, m_window.Handle()};
    TrackMouseEvent(&request);
  }
  if (!m_pointer || m_pointer->x != point.x || m_pointer->y != point.y) {
    m_tip.Hide();
    m_restTimer.Start(kRestMilliseconds, [this] { OnPointerRests(); });
  }
  m_pointer = point;

  const ComPtr<CElement> pressed = m_pressed;
  if (!pressed) return Hover(TargetAt(point));
  if (pressed->Source().dragsWindow) return DragWindow(point);
  pressed->OnDrag(point);
  Hover(TargetAt(point) == pressed.Get() ? pressed.Get() : nullptr);
}

void CInput::DragWindow(POINT point) const {
  // The message's point is relative to a window that has moved since, so the cursor itself is asked.
  if (!GetCursorPos(&point)) return;
  ScreenToClient(m_window.Handle(), &point);
  const HWND frame = GetAncestor(m_window.Handle(), GA_ROOT);
  RECT rect;
  GetWindowRect(frame, &rect);
  SetWindowPos(frame, nullptr, rect.left + point.x - m_pressPoint.x, rect.top + point.y - m_pressPoint.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CInput::OnLeave() {
  m_pointer.reset();
  m_restTimer.Stop();
  m_tip.Hide();
  Hover(nullptr);
}

void CInput::FocusForPress(CElement* target) {
  const HWND window = m_window.Handle();
  if (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE) return;
  if (GetFocus() != window) SetFocus(window);
  if (std::exchange(m_keyboardInUse, false) && m_focused) m_focused->Invalidate();
  // A pop-up panel that closes when it loses the focus keeps it while its own buttons are used.
  const bool inFocusedPanel = m_focused && m_focused->Kind() == ElementKind::Frame && m_focused->Events().HasSinks() &&
                              m_focused->Contains(target);
  if (inFocusedPanel) return;
  CElement* list = CList::Around(target);
  Focus(list && target->Kind() != ElementKind::TextBox ? list : target);
}

void CInput::OnButtonDown(POINT point, bool doubleClick) {
  OnMove(point);
  m_restTimer.Stop();
  m_tip.Hide();
  const ComPtr<CElement> target = TargetAt(point);
  FocusForPress(target.Get());
  if (!target || (doubleClick && !target->SendCommand(kCommandDoubleClicked))) return;
  if (target->Window() != &m_window) return;

  m_pressed = target;
  m_pressPoint = point;
  SetCapture(m_window.Handle());
  target->OnPress(point);
  target->ChangeStateBits(kStatePressed, 0);
}

void CInput::EndPress() {
  const ComPtr<CElement> pressed = std::exchange(m_pressed, nullptr);
  if (m_window.Handle() && GetCapture() == m_window.Handle()) ReleaseCapture();
  if (pressed) pressed->ChangeStateBits(0, kStatePressed);
}

void CInput::OnButtonUp(POINT point) {
  const ComPtr<CElement> pressed = m_pressed;
  EndPress();
  if (pressed && m_window.Handle() && TargetAt(point) == pressed.Get()) pressed->OnClick();
}

// As the suite's engine does for the message map of a page that it hosts, every listener in the window is offered the
// wheel, once, before the list under the pointer takes it.
bool CInput::OfferWheel(WPARAM wParam, LPARAM lParam) {
  std::vector<ComPtr<IDispatch>> sinks;
  std::vector<ComPtr<CElement>> senders;
  m_window.Root().ForEach([&](CElement& element) {
    element.Events().CollectSinks(sinks);
    senders.resize(sinks.size(), &element);
  });
  bool allowed = true;
  for (size_t index = 0; index < sinks.size() && m_window.Handle(); ++index) {
    const auto numbers = {DWORD{WM_MOUSEWHEEL}, static_cast<DWORD>(wParam), static_cast<DWORD>(lParam)};
    if (!CEventSource::FireAt(*sinks[index].Get(), kEventMessage, numbers, senders[index]->Site())) allowed = false;
  }
  return allowed && m_window.Handle();
}

void CInput::OnWheel(WPARAM wParam, LPARAM lParam) {
  if (!OfferWheel(wParam, lParam)) return;
  const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(m_window.Handle(), &point);
  CList* list = CList::Around(m_window.Root().ElementAt(point, {}));
  if (!list) list = CList::Around(m_focused.Get());
  m_tip.Hide();
  if (list && list->AcceptsInput()) list->OnWheel(delta);
}

void CInput::Focus(CElement* element) {
  const ComPtr<CElement> gaining = element;
  if (gaining == m_focused) return;
  const ComPtr<CElement> losing = std::exchange(m_focused, gaining);
  const auto lParam = reinterpret_cast<LPARAM>(gaining ? &gaining->Site() : nullptr);
  for (const ComPtr<CElement>& party : {losing, gaining}) {
    if (!party) continue;
    if (m_keyboardInUse) party->Invalidate();
    party->OnFocusChanged(party == m_focused);
    party->Send(WM_SETFOCUS, 0, lParam);
  }
}

bool CInput::FocusNextTabStop(bool backwards) {
  std::vector<CElement*> stops;
  m_window.Root().ForEach([&](CElement& element) {
    if (!element.IsTabStop() || !element.AcceptsInput()) return;
    if (const RECT visible = element.VisibleBounds(); !IsRectEmpty(&visible) || CList::Around(&element)) {
      stops.push_back(&element);
    }
  });
  if (stops.empty()) return false;
  if (backwards) std::ranges::reverse(stops);
  const auto current = std::ranges::find(stops, m_focused.Get());
  CElement* next = current == stops.end() || current + 1 == stops.end() ? stops.front() : current[1];
  m_keyboardInUse = true;
  if (CList* list = CList::Around(next)) list->ScrollIntoView(*next);
  next->Invalidate();
  Focus(next);
  return true;
}

bool CInput::OnKey(UINT message, WPARAM key, LPARAM details) {
  if (message == WM_KEYDOWN && key == VK_TAB) return FocusNextTabStop(GetKeyState(VK_SHIFT) < 0);
  const ComPtr<CElement> focused = m_focused;
  if (!focused || !focused->AcceptsInput()) return false;
  if (message == WM_KEYDOWN && !focused->Send(message, key, details)) return true;
  return focused->Window() != &m_window || focused->OnKey(message, key, details);
}

void CInput::OnPointerRests() {
  m_restTimer.Stop();
  if (!m_pointer || m_pressed) return;
  const auto alive = m_window.shared_from_this();
  const POINT point = *m_pointer;
  CElement* element = m_window.Root().ElementAt(point, {});
  if (CList* list = CList::Around(element)) list->OnPointerRests(*element);
  if (m_window.Handle()) ShowTip(point);
}

void CInput::ShowTip(POINT point) {
  CElement* element = m_window.Root().ElementAt(point, {});
  while (element && element->Tip().empty()) element = element->Parent();
  if (!element || !IsWindowEnabled(m_window.Handle())) return m_tip.Hide();
  const std::wstring text = element->Tip();
  if (!m_tip.Ensure(m_window.Handle(), kTipStyle, {1, 1})) return;
  m_tip.Root().ChangeText(text);
  m_tip.Resize(TipSize(text, m_tip.Root().TextStyle()));
  ClientToScreen(m_window.Handle(), &point);
  m_tip.ShowAt({point.x + Scale(kTipOffset.x), point.y + Scale(kTipOffset.y)});
}

void CInput::ResetPointer(const CElement& within) {
  const auto alive = m_window.shared_from_this();
  if (within.Contains(m_pressed.Get())) EndPress();
  if (within.Contains(m_hovered.Get())) Hover(nullptr);
}

void CInput::Forget(const CElement& leaving) {
  for (ComPtr<CElement>* held : {std::addressof(m_hovered), std::addressof(m_pressed), std::addressof(m_focused)}) {
    if (!leaving.Contains(held->Get())) continue;
    InvalidateAncestors(held->Get());
    (*held)->ChangeStateBitsSilently(0, kStateHover | kStatePressed);
    *held = nullptr;
  }
}

}  // namespace vistrel
