// Reads what a window shows on the screen. UI thread.
#pragma once

#include <windows.h>

#include <vector>

#include "win/Dib.h"
#include "win/Handles.h"

namespace tidex::test {

// The area of the window's client as the screen shows it now, row by row, each pixel as 0x00RRGGBB.
inline std::vector<DWORD> ReadScreenPixels(HWND window, const RECT& area) {
  const LONG width = area.right - area.left;
  const LONG height = area.bottom - area.top;
  const HDC dc = GetDC(window);
  const win::UniqueMemoryDc memory(CreateCompatibleDC(dc));
  const win::UniqueBitmap bitmap(CreateCompatibleBitmap(dc, width, height));
  const HGDIOBJ previous = SelectObject(memory.get(), bitmap.get());
  BitBlt(memory.get(), 0, 0, width, height, dc, area.left, area.top, SRCCOPY);
  SelectObject(memory.get(), previous);
  BITMAPINFO info = win::TopDownBitmapInfo(width, height);
  std::vector<DWORD> pixels(static_cast<size_t>(width) * height);
  GetDIBits(memory.get(), bitmap.get(), 0, height, pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(window, dc);
  return pixels;
}

}  // namespace tidex::test
