// The header of a device-independent bitmap of 32-bit pixels whose first row is the top one, as GDI, GDI+ and the
// blending calls all read them.
#pragma once

#include <windows.h>

namespace win {

inline BITMAPINFO TopDownBitmapInfo(LONG width, LONG height) {
  BITMAPINFO info{};
  info.bmiHeader = {.biSize = sizeof(info.bmiHeader),
                    .biWidth = width,
                    .biHeight = -height,
                    .biPlanes = 1,
                    .biBitCount = 32,
                    .biCompression = BI_RGB};
  return info;
}

}  // namespace win
