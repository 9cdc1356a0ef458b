/*
 * Draws a vertical scroll bar in a window's non-client area and turns mouse input on it into
 * WM_VSCROLL. One Bar record per window holds the range, the position and the drag; it is reached
 * through a window property or the subclass data. WM_NCCALCSIZE reserves the strip, BarRect finds
 * it again, and LayOut divides it for both painting and hit testing. A drag runs from the button
 * press through captured mouse moves to the release or the loss of capture. Handlers of WM_VSCROLL
 * may detach the bar and so free the record, which must not be touched after SendScroll.
 */
#include "win/SkinnedScrollBar.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>

#include "win/Geometry.h"
#include "win/Guard.h"
#include "win/Handles.h"

namespace win {
namespace {

constexpr wchar_t kRecordProperty[] = L"CoolSBSubclassPtr";
constexpr UINT_PTR kSubclassId = 0x53424152;  // one subclass of ours per window
constexpr int kDefaultMinThumb = 8;
// How far the pointer may stray from the track while dragging before the thumb goes back to where it started.
constexpr SIZE kDragSlack = {48, 24};

ScrollBarPainters g_painters;

// Belongs to the window from AttachSkinnedScrollBar until DetachSkinnedScrollBar deletes it. A
// drag changes trackPos alone; info.nPos moves only when the position or range is set from
// outside.
struct Bar {
  SCROLLINFO info{.cbSize = sizeof(SCROLLINFO), .fMask = SIF_ALL, .nMin = 0, .nMax = 100};
  bool shown = false;
  int minThumb = kDefaultMinThumb;
  bool dragging = false;
  int grabOffset = 0;    // from the thumb's top to the pointer
  int dragStartPos = 0;  // where the thumb goes back to
  int trackPos = 0;      // where the dragged thumb is drawn
};

Bar* FindBar(HWND window) {
  return window ? static_cast<Bar*>(GetPropW(window, kRecordProperty)) : nullptr;
}

int BarWidth() {
  return GetSystemMetrics(SM_CXVSCROLL);
}

// Both ends count: 0 to 100 are 101 positions.
int Range(const SCROLLINFO& info) {
  return info.nMax - info.nMin + 1;
}

// The last position still shows a full page: 0 to 100 with a page of 10 ends at 91. A page of 0
// acts like 1. The outer max keeps the upper bound from falling below nMin, which std::clamp
// requires.
int ClampPos(const SCROLLINFO& info, int position) {
  const int last = std::max(info.nMin, info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0));
  return std::clamp(position, info.nMin, last);
}

// The parts of the bar along its length, in the bar's own coordinates.
struct BarLayout {
  RECT bar;
  RECT upArrow;
  RECT downArrow;
  RECT space;  // between the arrows: the track
  std::optional<RECT> thumb;
};

BarLayout LayOut(const Bar& bar, SIZE size) {
  // Arrows share a short bar evenly instead of overlapping: with a system height of 17 and a bar
  // of 20, each gets 10, the track is empty and there is no thumb.
  const int arrow = std::min<int>(GetSystemMetrics(SM_CYVSCROLL), size.cy / 2);
  BarLayout layout{.bar = {0, 0, size.cx, size.cy},
                   .upArrow = {0, 0, size.cx, arrow},
                   .downArrow = {0, size.cy - arrow, size.cx, size.cy},
                   .space = {0, arrow, size.cx, size.cy - arrow}};
  SCROLLINFO shown = bar.info;
  // The dragged thumb follows the pointer, whether or not the window has taken over the tracked
  // position.
  if (bar.dragging) shown.nPos = bar.trackPos;
  if (const auto span = GetThumbSpan(shown, Height(layout.space), bar.minThumb)) {
    const LONG top = layout.space.top + span->offset;
    layout.thumb = RECT{0, top, size.cx, top + span->length};
  }
  return layout;
}

// Window coordinates.
std::optional<RECT> BarRect(HWND window, const Bar& bar) {
  if (!bar.shown) return std::nullopt;
  RECT client;
  RECT frame;
  if (!GetClientRect(window, &client) || !GetWindowRect(window, &frame)) return std::nullopt;
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  // Window coordinates start at the frame's corner, as GetWindowDC does. With the frame at x 100
  // and the client area ending at screen x 383, the bar starts at 283, in the strip that
  // WM_NCCALCSIZE took from the client area.
  client = Offset(client, -frame.left, -frame.top);
  return RECT{client.right, client.top, client.right + BarWidth(), client.bottom};
}

void PaintParts(HDC dc, const BarLayout& layout) {
  // One painter is enough to turn off the system look, arrows included; a part without a painter
  // is then left out.
  if (!g_painters.track && !g_painters.thumb) {
    FillRect(dc, &layout.space, GetSysColorBrush(COLOR_SCROLLBAR));
    if (layout.thumb) FillRect(dc, &*layout.thumb, GetSysColorBrush(COLOR_BTNSHADOW));
    RECT up = layout.upArrow;
    RECT down = layout.downArrow;
    DrawFrameControl(dc, &up, DFC_SCROLL, DFCS_SCROLLUP | DFCS_FLAT);
    DrawFrameControl(dc, &down, DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_FLAT);
    return;
  }
  if (Height(layout.space) > 0 && g_painters.track) g_painters.track(dc, layout.space);
  if (layout.thumb && g_painters.thumb) g_painters.thumb(dc, *layout.thumb);
}

// Off screen first, so that a drag does not flicker.
void PaintBar(HWND window, const Bar& bar) {
  const auto rect = BarRect(window, bar);
  if (!rect || Width(*rect) <= 0 || Height(*rect) <= 0) return;
  const HDC target = GetWindowDC(window);
  if (!target) return;
  {
    const SIZE size{Width(*rect), Height(*rect)};
    UniqueMemoryDc memory(CreateCompatibleDC(target));
    UniqueBitmap buffer(CreateCompatibleBitmap(target, size.cx, size.cy));
    if (memory && buffer) {
      const HGDIOBJ previous = SelectObject(memory.get(), buffer.get());
      const RECT local{0, 0, size.cx, size.cy};
      // A new bitmap has undefined content, so whatever the painters leave uncovered shows this
      // colour.
      FillRect(memory.get(), &local, GetSysColorBrush(COLOR_WINDOW));
      PaintParts(memory.get(), LayOut(bar, size));
      BitBlt(target, rect->left, rect->top, size.cx, size.cy, memory.get(), 0, 0, SRCCOPY);
      // A bitmap cannot be deleted while selected into a device context, so the old one goes back
      // before the wrappers are destroyed.
      SelectObject(memory.get(), previous);
    }
  }
  ReleaseDC(window, target);
}

// Moves nothing: SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE, where the strip is taken or
// given back.
void Reframe(HWND window) {
  SetWindowPos(window, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

POINT WindowPointFromScreen(HWND window, POINT screen) {
  RECT frame{};
  GetWindowRect(window, &frame);
  return {screen.x - frame.left, screen.y - frame.top};
}

POINT WindowPointFromClient(HWND window, LPARAM lParam) {
  // Coordinates are signed, since a captured pointer can be left of or above the client area:
  // 0xFFFB means -5.
  POINT point{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
  ClientToScreen(window, &point);
  return WindowPointFromScreen(window, point);
}

// False when the window or its bar went away while the message was handled.
bool SendScroll(HWND window, int code, int position = 0) {
  // The message carries only 16 bits of the position, so 70000 arrives as 4464. During a drag
  // GetSkinnedScrollInfo gives the full value in nTrackPos.
  SendMessageW(window, WM_VSCROLL, MAKEWPARAM(code, static_cast<WORD>(position)), 0);
  return IsWindow(window) && FindBar(window);
}

void OnButtonDown(HWND window, Bar& bar, POINT point) {
  const auto rect = BarRect(window, bar);
  if (!rect) return;
  const BarLayout layout = LayOut(bar, {Width(*rect), Height(*rect)});
  const POINT local{point.x - rect->left, point.y - rect->top};
  if (layout.thumb && PtInRect(&*layout.thumb, local)) {
    bar.dragging = true;
    // Remembering the grip keeps the thumb from jumping: pressed 5 pixels below its top, it stays
    // 5 pixels above the pointer throughout the drag.
    bar.grabOffset = local.y - layout.thumb->top;
    bar.dragStartPos = bar.trackPos = bar.info.nPos;
    SetCapture(window);
    PaintBar(window, bar);
    return;
  }
  int code = -1;
  if (PtInRect(&layout.upArrow, local)) {
    code = SB_LINEUP;
  } else if (PtInRect(&layout.downArrow, local)) {
    // The track pages only when there is a thumb to compare with; the arrows send their step in
    // either case.
    code = SB_LINEDOWN;
  } else if (layout.thumb && PtInRect(&layout.space, local)) {
    code = local.y < layout.thumb->top ? SB_PAGEUP : SB_PAGEDOWN;
  }
  if (code >= 0 && SendScroll(window, code)) SendScroll(window, SB_ENDSCROLL);
}

void OnDrag(HWND window, Bar& bar, POINT point) {
  const auto rect = BarRect(window, bar);
  if (!rect) return;
  const BarLayout layout = LayOut(bar, {Width(*rect), Height(*rect)});
  if (!layout.thumb) return;
  RECT track = Offset(layout.space, rect->left, rect->top);
  // A track from x 283 to 300 thus accepts pointers from 235 up to, but not including, 348.
  InflateRect(&track, kDragSlack.cx, kDragSlack.cy);
  int position = bar.dragStartPos;
  if (PtInRect(&track, point)) {
    // Turns the pointer into the thumb's offset within the track: 60 pixels below the bar's top,
    // with a 17-pixel arrow and a grip of 5, gives 38.
    const int offset = point.y - rect->top - layout.space.top - bar.grabOffset;
    position = PositionAtThumbOffset(bar.info, Height(layout.space), Height(*layout.thumb), offset);
  }
  // Moves that stay on the same position neither repaint nor send anything.
  if (position == bar.trackPos) return;
  // Must be stored before painting and sending, because LayOut and GetSkinnedScrollInfo both read
  // it.
  bar.trackPos = position;
  PaintBar(window, bar);
  SendScroll(window, SB_THUMBTRACK, position);
}

void EndDrag(HWND window, Bar& bar, bool apply) {
  if (!bar.dragging) return;
  // Cleared before the capture is released: ReleaseCapture sends WM_CAPTURECHANGED at once, and
  // its handler would otherwise take this for a lost drag and reset the position.
  bar.dragging = false;
  const int position = bar.trackPos;
  if (GetCapture() == window) ReleaseCapture();
  PaintBar(window, bar);
  if (apply && SendScroll(window, SB_THUMBPOSITION, position)) SendScroll(window, SB_ENDSCROLL);
}

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Bar& bar) {
  switch (message) {
    case WM_NCCALCSIZE: {
      const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
      if (bar.shown) {
        RECT& client =
            wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : *reinterpret_cast<RECT*>(lParam);
        // The default handling has already turned the rectangle into the client area. The max
        // keeps it from inverting: 10 pixels less a bar of 17 leaves a width of 0, not -7.
        client.right = std::max(client.left, client.right - BarWidth());
      }
      return result;
    }
    case WM_NCPAINT: {
      const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
      // Comes after the default handling, which paints the frame and could cover the bar.
      PaintBar(window, bar);
      return result;
    }
    case WM_NCHITTEST: {
      const auto rect = BarRect(window, bar);
      const POINT point =
          WindowPointFromScreen(window, {static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))});
      // The system repeats this code in wParam of the button messages, which is how a press on the
      // bar is recognised below.
      if (rect && PtInRect(&*rect, point)) return HTVSCROLL;
      break;
    }
    case WM_NCLBUTTONDOWN:
    // The second press of a quick pair arrives as a double click; treating it as a press lets fast
    // clicking on an arrow step each time.
    case WM_NCLBUTTONDBLCLK:
      if (wParam != HTVSCROLL) break;
      OnButtonDown(
          window, bar,
          WindowPointFromScreen(window, {static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))}));
      // The default handling would start the system's own scroll-bar tracking, so it must not see
      // this press.
      return 0;
    case WM_MOUSEMOVE:
      if (!bar.dragging) break;
      OnDrag(window, bar, WindowPointFromClient(window, lParam));
      return 0;
    case WM_LBUTTONUP:
      if (!bar.dragging) break;
      EndDrag(window, bar, true);
      return 0;
    case WM_CAPTURECHANGED:
      // Another window took the pointer: the thumb goes back.
      if (bar.dragging && reinterpret_cast<HWND>(lParam) != window) {
        bar.trackPos = bar.dragStartPos;
        EndDrag(window, bar, false);
      }
      break;
    case WM_NCDESTROY: {
      const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
      // Frees the bar, so this case returns the result it already has and touches the record no
      // more.
      DetachSkinnedScrollBar(window);
      return result;
    }
    default:
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  Bar& bar = *reinterpret_cast<Bar*>(data);
  LRESULT result = 0;
  const bool handled = Guard(false, [&] {
    result = HandleMessage(window, message, wParam, lParam, bar);
    return true;
  });
  // When Guard gives back its fallback of false, the handler did not finish and the message goes
  // on to the next procedure.
  return handled ? result : DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

void SetSkinnedScrollPainters(const ScrollBarPainters& painters) {
  g_painters = painters;
}

bool AttachSkinnedScrollBar(HWND window) {
  if (!IsWindow(window) || FindBar(window)) return false;
  auto bar = std::make_unique<Bar>();
  if (!SetPropW(window, kRecordProperty, bar.get())) return false;
  // On failure the property is taken back, so that FindBar cannot return the record that the
  // unique_ptr is about to free.
  if (!SetWindowSubclass(window, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(bar.get()))) {
    RemovePropW(window, kRecordProperty);
    return false;
  }
  bar.release();
  return true;
}

void DetachSkinnedScrollBar(HWND window) {
  Bar* const bar = FindBar(window);
  if (!bar) return;
  const bool wasShown = bar->shown;
  if (bar->dragging && GetCapture() == window) {
    // Cleared first for the same reason as in EndDrag: the capture message arrives while the
    // subclass is still in place.
    bar->dragging = false;
    ReleaseCapture();
  }
  // The subclass and the property go before the record, so no later message or call can reach
  // freed memory.
  RemoveWindowSubclass(window, SubclassProc, kSubclassId);
  RemovePropW(window, kRecordProperty);
  delete bar;
  // With the subclass gone, the new frame calculation returns the strip to the client area.
  if (wasShown && IsWindow(window)) Reframe(window);
}

int SetSkinnedScrollInfo(HWND window, const SCROLLINFO& info, bool redraw) {
  Bar* const bar = FindBar(window);
  if (!bar) return SetScrollInfo(window, SB_VERT, &info, redraw);
  SCROLLINFO& kept = bar->info;
  // Range, page and position are taken in this order because each is limited by the one before. A
  // page of 200 in a range of 0 to 100 is kept as 101.
  if (info.fMask & SIF_RANGE) {
    kept.nMin = info.nMin;
    kept.nMax = std::max(info.nMin, info.nMax);
  }
  if (info.fMask & SIF_PAGE) kept.nPage = std::min<UINT>(info.nPage, Range(kept));
  if (info.fMask & SIF_POS) kept.nPos = info.nPos;
  // Runs even when no position was given, since a new range or page can strand the old one: 91
  // becomes 41 once the range ends at 50 with a page of 10.
  kept.nPos = ClampPos(kept, kept.nPos);
  if ((info.fMask & SIF_DISABLENOSCROLL) && !bar->shown) {
    ShowSkinnedScrollBar(window, true);
  } else if (redraw) {
    PaintBar(window, *bar);
  }
  return kept.nPos;
}

bool GetSkinnedScrollInfo(HWND window, SCROLLINFO& info) {
  const Bar* const bar = FindBar(window);
  if (!bar) return GetScrollInfo(window, SB_VERT, &info);
  const UINT mask = info.fMask;
  if (mask & SIF_RANGE) {
    info.nMin = bar->info.nMin;
    info.nMax = bar->info.nMax;
  }
  if (mask & SIF_PAGE) info.nPage = bar->info.nPage;
  if (mask & SIF_POS) info.nPos = bar->info.nPos;
  if (mask & SIF_TRACKPOS) info.nTrackPos = bar->dragging ? bar->trackPos : bar->info.nPos;
  return true;
}

int SetSkinnedScrollPos(HWND window, int position, bool redraw) {
  Bar* const bar = FindBar(window);
  if (!bar) return SetScrollPos(window, SB_VERT, position, redraw);
  const int previous = bar->info.nPos;
  // A drag in progress still draws trackPos, so the window may set the position while handling
  // SB_THUMBTRACK without moving the thumb away from the pointer.
  bar->info.nPos = ClampPos(bar->info, position);
  if (redraw) PaintBar(window, *bar);
  return previous;
}

int GetSkinnedScrollPos(HWND window) {
  const Bar* const bar = FindBar(window);
  return bar ? bar->info.nPos : GetScrollPos(window, SB_VERT);
}

void ShowSkinnedScrollBar(HWND window, bool show) {
  Bar* const bar = FindBar(window);
  if (!bar) {
    ::ShowScrollBar(window, SB_VERT, show);
    return;
  }
  if (bar->shown == show) return;
  bar->shown = show;
  Reframe(window);
}

bool IsSkinnedScrollBarShown(HWND window) {
  const Bar* const bar = FindBar(window);
  return bar && bar->shown;
}

void SetSkinnedScrollMinThumb(HWND window, int pixels) {
  if (Bar* const bar = FindBar(window)) bar->minThumb = std::max(pixels, 1);
}

std::optional<RECT> SkinnedScrollBarRect(HWND window) {
  const Bar* const bar = FindBar(window);
  return bar ? BarRect(window, *bar) : std::nullopt;
}

std::optional<RECT> SkinnedScrollThumbRect(HWND window) {
  const Bar* const bar = FindBar(window);
  const auto rect = bar ? BarRect(window, *bar) : std::nullopt;
  if (!rect) return std::nullopt;
  const auto thumb = LayOut(*bar, {Width(*rect), Height(*rect)}).thumb;
  if (!thumb) return std::nullopt;
  return Offset(*thumb, rect->left, rect->top);
}

// The thumb's share of the track is the page's share of the range. For 0 to 99, a page of 10,
// position 45 and a track of 200, the length is 20 and 180 pixels remain for 90 steps, so the
// offset is 90. A page that covers the range gives no thumb.
std::optional<ThumbSpan> GetThumbSpan(const SCROLLINFO& info, int trackLength, int minThumb) {
  const int range = Range(info);
  const int page = std::clamp(static_cast<int>(info.nPage), 0, std::max(range, 0));
  if (range <= 0 || page >= range || trackLength <= 0) return std::nullopt;
  const int length = std::max(minThumb, MulDiv(trackLength, page, range));
  if (length > trackLength) return std::nullopt;
  const int steps = range - std::max(page, 1);
  const int position = ClampPos(info, info.nPos) - info.nMin;
  const int offset = steps > 0 ? MulDiv(trackLength - length, position, steps) : 0;
  return ThumbSpan{.offset = std::min(offset, trackLength - length), .length = length};
}

// The reverse of GetThumbSpan: with the same numbers, offset 90 gives 45 again. When positions
// outnumber pixels, dragging skips some: 1000 steps over 180 pixels move 5 or 6 at a time.
int PositionAtThumbOffset(const SCROLLINFO& info, int trackLength, int thumbLength, int offset) {
  const int room = trackLength - thumbLength;
  const int steps = Range(info) - std::max(static_cast<int>(info.nPage), 1);
  if (room <= 0 || steps <= 0) return info.nMin;
  return ClampPos(info, info.nMin + MulDiv(std::clamp(offset, 0, room), steps, room));
}

}  // namespace win
