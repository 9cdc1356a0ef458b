/*
 * Centres a window by working out two rectangles, the area to stay inside and the target to be
 * centred on, and then placing each axis by itself. A child is measured in its parent's client
 * coordinates and a top-level window in screen coordinates, as SetWindowPos expects for each.
 */
#include "core/ui/WindowPlacement.h"

#include <algorithm>
#include <optional>

#include "win/Geometry.h"

namespace tidex {
namespace {

// Both in the coordinates that the window is positioned in.
struct Frame {
  RECT area;    // to stay inside
  RECT target;  // to be centred on
};

Frame FrameOfChild(HWND window, HWND center) {
  const HWND parent = GetParent(window);
  if (!center) center = parent;
  Frame frame{};
  GetClientRect(parent, &frame.area);
  GetClientRect(center, &frame.target);
  // The two points are the corners of the rectangle.
  MapWindowPoints(center, parent, reinterpret_cast<POINT*>(&frame.target), 2);
  return frame;
}

std::optional<Frame> FrameOfTopLevel(HWND window, HWND center) {
  if (!center) center = GetWindow(window, GW_OWNER);
  // Dropped before the monitor is chosen, so the window's own monitor then supplies both
  // rectangles.
  if (center && (!IsWindowVisible(center) || IsIconic(center))) center = nullptr;
  MONITORINFO monitor{.cbSize = sizeof(monitor)};
  if (!GetMonitorInfoW(MonitorFromWindow(center ? center : window, MONITOR_DEFAULTTONEAREST), &monitor)) {
    return std::nullopt;
  }
  Frame frame{monitor.rcWork, monitor.rcWork};
  if (center) GetWindowRect(center, &frame.target);
  return frame;
}

// A window larger than the area keeps its start, where its title is, inside.
LONG PlaceOnAxis(LONG middle, LONG length, LONG areaStart, LONG areaEnd) {
  // In an area from 0 to 600 with the middle at 500, a length of 300 starts at 300 instead of 350.
  // A length of 800 gives -200, which the outer max raises to 0.
  return std::max(std::min(middle - length / 2, areaEnd - length), areaStart);
}

}  // namespace

bool CenterWindowOnOwner(HWND window, HWND center, const RECT& rect) {
  const bool isChild = GetWindowLongW(window, GWL_STYLE) & WS_CHILD;
  const std::optional<Frame> frame = isChild ? FrameOfChild(window, center) : FrameOfTopLevel(window, center);
  if (!frame) return false;
  const POINT middle = win::Center(frame->target);
  const LONG left = PlaceOnAxis(middle.x, win::Width(rect), frame->area.left, frame->area.right);
  const LONG top = PlaceOnAxis(middle.y, win::Height(rect), frame->area.top, frame->area.bottom);
  return SetWindowPos(window, nullptr, left, top, win::Width(rect), win::Height(rect), SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tidex
