// A vertical scroll bar that a window draws in its own non-client area, so that its track and thumb can be painted
// from pictures. UI thread of the window.
//
// Attaching subclasses the window and keeps the bar's record in the window property "CoolSBSubclassPtr"; the bar
// starts hidden and takes room at the client area's right only while shown. The bar sends WM_VSCROLL to the window as
// the system's bar would: a click on an arrow or beside the thumb sends one step, dragging the thumb sends
// SB_THUMBTRACK on each move and SB_THUMBPOSITION at the end, and every action ends with SB_ENDSCROLL. The window keeps
// the position up to date itself, as with the system's bar.
//
// The arrows are not drawn: the track's picture is expected to cover them, as it covers the whole bar.
#pragma once

#include <windows.h>

#include <optional>

namespace win {

// Paint into a device context over a rectangle in the bar's own coordinates. They are process-wide and may paint
// beyond the rectangle; whatever falls outside the bar is cut off.
struct ScrollBarPainters {
  void (*track)(HDC dc, const RECT& rect) = nullptr;
  void (*thumb)(HDC dc, const RECT& rect) = nullptr;
};
// Without painters the bar is drawn in the system's scroll-bar colours.
void SetSkinnedScrollPainters(const ScrollBarPainters& painters);

// False when the window already has a bar or cannot be subclassed.
bool AttachSkinnedScrollBar(HWND window);
// Also happens when the window is destroyed.
void DetachSkinnedScrollBar(HWND window);

// Without an attached bar these reach the system's own vertical bar of the window.
// SIF_DISABLENOSCROLL shows a hidden bar. Answers the new position.
int SetSkinnedScrollInfo(HWND window, const SCROLLINFO& info, bool redraw = true);
bool GetSkinnedScrollInfo(HWND window, SCROLLINFO& info);
// Kept within the range. Answers the previous position.
int SetSkinnedScrollPos(HWND window, int position, bool redraw = true);
int GetSkinnedScrollPos(HWND window);
void ShowSkinnedScrollBar(HWND window, bool show);
bool IsSkinnedScrollBarShown(HWND window);
// The shortest the thumb is drawn, in pixels.
void SetSkinnedScrollMinThumb(HWND window, int pixels);

// In window coordinates; nothing while the bar is hidden or the window has none.
std::optional<RECT> SkinnedScrollBarRect(HWND window);
std::optional<RECT> SkinnedScrollThumbRect(HWND window);

// Where the thumb lies along a track of `trackLength` pixels: its offset from the track's start and its length.
// Empty when the range does not scroll or the track cannot hold the thumb.
struct ThumbSpan {
  int offset = 0;
  int length = 0;
};
std::optional<ThumbSpan> GetThumbSpan(const SCROLLINFO& info, int trackLength, int minThumb);
// The position that puts the thumb's start `offset` pixels into the track.
int PositionAtThumbOffset(const SCROLLINFO& info, int trackLength, int thumbLength, int offset);

}  // namespace win
