// GDI+, with the headers that it needs before it.
#pragma once

#include <windows.h>
#include <objidl.h>

#include <gdiplus.h>

namespace win {

// Starts GDI+ on first use and leaves it running; false when it cannot start. Any thread, but never inside DllMain.
inline bool EnsureGdiPlus() {
  static const bool started = [] {
    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }();
  return started;
}

}  // namespace win
