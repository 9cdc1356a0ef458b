#include "vistrel/window/Window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <map>
#include <vector>

#include "win/Geometry.h"
#include "win/Guard.h"

namespace vistrel {
namespace {

constexpr UINT_PTR kSubclassId = 1;

auto& Windows() {
  static auto& windows = *new std::map<HWND, std::shared_ptr<CWindow>>;
  return windows;
}

UINT CatchUpMessage() {
  static const UINT message = RegisterWindowMessageW(L"Vistrel.CatchUp");
  return message;
}

bool IsTopLevel(HWND window) {
  return !(GetWindowLongW(window, GWL_STYLE) & WS_CHILD);
}

bool IsFrameless(HWND window) {
  return IsTopLevel(window) && (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) != WS_CAPTION;
}

LONG Area(const RECT& rect) {
  return win::Width(rect) * win::Height(rect);
}

}  // namespace

std::shared_ptr<CWindow> CWindow::Of(HWND handle) {
  const auto found = Windows().find(handle);
  return found == Windows().end() ? nullptr : found->second;
}

bool CWindow::Attach(HWND handle, CElement& root) {
  if (const auto previous = Of(handle)) previous->Close();
  if (!SetWindowSubclass(handle, SubclassProc, kSubclassId, 0)) return false;
  const auto window = std::make_shared<CWindow>(handle, root);
  Windows()[handle] = window;
  root.SetWindow(window.get());
  SetWindowLongW(handle, GWL_STYLE, GetWindowLongW(handle, GWL_STYLE) | WS_CLIPCHILDREN);
  if (IsTopLevel(handle)) window->FitWindowToRoot();
  window->FitRootToWindow();
  InvalidateRect(handle, nullptr, FALSE);
  return true;
}

void CWindow::Close() {
  const HWND handle = std::exchange(m_handle, nullptr);
  RemoveWindowSubclass(handle, SubclassProc, kSubclassId);
  m_root->SetWindow(nullptr);
  m_input.Forget(Root());
  m_informed.clear();
  m_root->ForEach([](CElement& element) { element.Events().DisconnectAll(); });
  Windows().erase(handle);
}

void CWindow::FitWindowToRoot() {
  RECT rect = win::MakeRect(0, 0, m_root->Size().cx, m_root->Size().cy);
  const UINT keepSize = IsRectEmpty(&rect) ? SWP_NOSIZE : 0;
  if (!IsFrameless(m_handle)) {
    AdjustWindowRectEx(&rect, GetWindowLongW(m_handle, GWL_STYLE), FALSE, GetWindowLongW(m_handle, GWL_EXSTYLE));
  }
  SetWindowPos(m_handle, nullptr, 0, 0, win::Width(rect), win::Height(rect),
               keepSize | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CWindow::FitRootToWindow() {
  if (RECT client; !IsIconic(m_handle) && GetClientRect(m_handle, &client) && !IsRectEmpty(&client)) {
    m_root->MoveTo(client);
  }
}

void CWindow::Invalidate(const RECT& rect) {
  if (!m_informed.empty()) RequestCatchUp();
  const RECT client = win::MakeRect(0, 0, m_root->Size().cx, m_root->Size().cy);
  RECT dirty;
  RECT together;
  if (!IntersectRect(&dirty, &rect, &client)) return;
  UnionRect(&together, &dirty, &m_requested);
  if (EqualRect(&together, &m_requested)) return;
  if (Area(dirty) > Area(m_requested)) m_requested = dirty;
  InvalidateRect(m_handle, &dirty, FALSE);
}

void CWindow::KeepInformed(CElement& element) {
  if (std::ranges::count(m_informed, &element, &ComPtr<CElement>::Get) == 0) m_informed.emplace_back(&element);
  RequestCatchUp();
}

void CWindow::RequestCatchUp() {
  if (!m_catchUpPosted) m_catchUpPosted = PostMessageW(m_handle, CatchUpMessage(), 0, 0);
}

// Runs from the message loop: it raises events, which the code that changed the tree does not expect.
void CWindow::CatchUp() {
  m_catchUpPosted = false;
  for (const auto& element : std::vector(m_informed)) element->OnWindowChanged();
  std::erase_if(m_informed, [this](const auto& element) { return element->Window() != this; });
  m_input.RefreshHover();
}

void CWindow::PaintTo(HDC dc, const RECT& dirty) {
  if (IsRectEmpty(&dirty) || !m_canvas.Reserve({dirty.right, dirty.bottom})) return;
  const auto clip = m_canvas.ClipTo(dirty);
  m_canvas.Fill(dirty, kWhite);
  m_root->Paint(m_canvas, {});
  BitBlt(dc, dirty.left, dirty.top, win::Width(dirty), win::Height(dirty), m_canvas.Dc(), dirty.left, dirty.top,
         SRCCOPY);
}

// Each rectangle of the update region is painted on its own, as a window system's paint does: the box around two
// small changes far apart would also paint everything between them.
std::vector<RECT> CWindow::UpdateRectangles() const {
  const win::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
  if (!region || GetUpdateRgn(m_handle, region.get(), FALSE) <= NULLREGION) return {};
  const DWORD bytes = GetRegionData(region.get(), 0, nullptr);
  std::vector<BYTE> buffer(bytes);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  if (bytes < sizeof(RGNDATAHEADER) || GetRegionData(region.get(), bytes, data) != bytes) return {};
  const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
  return {rects, rects + data->rdh.nCount};
}

void CWindow::OnPaint() {
  const HWND handle = m_handle;
  PAINTSTRUCT paint;
  m_requested = {};
  std::vector<RECT> rectangles = UpdateRectangles();
  if (!BeginPaint(handle, &paint)) return;
  const win::ScopeExit end([&] { EndPaint(handle, &paint); });
  if (rectangles.empty()) rectangles.push_back(paint.rcPaint);
  for (const RECT& rect : rectangles) PaintTo(paint.hdc, rect);
  if (m_input.IsHoverStale()) RequestCatchUp();
}

win::MessageResult CWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == CatchUpMessage()) {
    CatchUp();
    return 0;
  }
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_PRINTCLIENT:
      PaintTo(reinterpret_cast<HDC>(wParam), m_root->Bounds());
      return 0;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
      return IsFrameless(m_handle) ? win::MessageResult(0) : std::nullopt;
    case WM_NCACTIVATE:
      return IsFrameless(m_handle) ? win::MessageResult(TRUE) : std::nullopt;
    case WM_WINDOWPOSCHANGED:
      m_requested = {};
      FitRootToWindow();
      return std::nullopt;
    case WM_MOUSEWHEEL:
      DefSubclassProc(m_handle, message, wParam, lParam);
      if (m_handle) m_input.OnWheel(wParam, lParam);
      return 0;
    case WM_NCDESTROY:
      Close();
      return std::nullopt;
    default:
      return m_input.OnMessage(message, wParam, lParam);
  }
}

LRESULT CALLBACK CWindow::SubclassProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (const auto window = Of(handle)) {
    const auto result = win::Guard(std::nullopt, [&] { return window->OnMessage(message, wParam, lParam); });
    if (result) return *result;
  }
  return DefSubclassProc(handle, message, wParam, lParam);
}

}  // namespace vistrel
