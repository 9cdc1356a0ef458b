// Rectangles as values.
#pragma once

#include <windows.h>

namespace win {

constexpr LONG Width(const RECT& rect) {
  return rect.right - rect.left;
}

constexpr LONG Height(const RECT& rect) {
  return rect.bottom - rect.top;
}

constexpr POINT Center(const RECT& rect) {
  // Halves round toward zero: from 10 to 15 the center is 12.
  return {rect.left + Width(rect) / 2, rect.top + Height(rect) / 2};
}

constexpr RECT MakeRect(LONG left, LONG top, LONG width, LONG height) {
  return {left, top, left + width, top + height};
}

// A size larger than the area hangs over on both sides: 120 wide in an area from 0 to 100 gives
// -10 to 110.
constexpr RECT CenteredIn(const RECT& area, SIZE size) {
  return MakeRect(area.left + (Width(area) - size.cx) / 2, area.top + (Height(area) - size.cy) / 2, size.cx, size.cy);
}

constexpr RECT Offset(const RECT& rect, LONG dx, LONG dy) {
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

}  // namespace win
