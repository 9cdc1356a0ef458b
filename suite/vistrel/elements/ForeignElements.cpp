/*
 * Links elements to content that others provide. CCustomElement passes painting, attachment and
 * bit changes on to the site's Isite_outer, and does nothing where the site has none. CWindowHost
 * moves, shows and hides a native window to match its element, and remembers the last placement so
 * that only a difference leads to a SetWindowPos call.
 */
#include "vistrel/elements/ForeignElements.h"

#include <windowsx.h>

#include "vistrel/window/Window.h"
#include "win/Geometry.h"

namespace vistrel {

void CCustomElement::PaintContent(CCanvas& canvas, const RECT&) {
  if (const auto outer = Site().As<Isite_outer>()) canvas.WithDc([&](HDC dc) { outer->Draw(dc, 0); });
}

void CCustomElement::OnAttached() {
  if (const auto outer = Site().As<Isite_outer>()) outer->OnAttach(0);
}

void CCustomElement::OnStyleBitsChanged(DWORD added, DWORD removed) {
  if (const auto outer = Site().As<Isite_outer>()) outer->OnStyleChange(added, removed);
}

void CCustomElement::OnStateBitsChanged(DWORD added, DWORD removed) {
  if (const auto outer = Site().As<Isite_outer>()) outer->OnStateChange(added, removed);
}

STDMETHODIMP CWindowHost::AttachWindow(HWND window) {
  m_hosted = window;
  if (!GetWindowRect(window, &m_placed)) return E_HANDLE;
  // Bounds are compared in the parent's client coordinates, while GetWindowRect gives screen
  // coordinates.
  MapWindowRect(HWND_DESKTOP, GetParent(window), &m_placed);
  // A hidden window counts as empty. Otherwise one that already has the right bounds would compare
  // equal in OnWindowChanged and stay hidden.
  if (!(GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE)) m_placed = {};
  OnAttached();
  OnWindowChanged();
  return S_OK;
}

void CWindowHost::OnAttached() {
  if (CWindow* window = Window()) window->KeepInformed(*this);
}

void CWindowHost::OnWindowChanged() {
  const RECT place = Window() && IsShown() ? Bounds() : RECT{};
  if (!m_hosted || EqualRect(&place, &m_placed)) return;
  m_placed = place;
  // An empty place only hides the window and leaves its old position and size alone.
  const UINT flags = IsRectEmpty(&place) ? SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE : SWP_SHOWWINDOW;
  SetWindowPos(m_hosted, nullptr, place.left, place.top, win::Width(place), win::Height(place),
               flags | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace vistrel
