#include "vistrel/draw/Scale.h"

#include <windows.h>

#include <algorithm>

#include "win/Strings.h"

namespace vistrel {
namespace {

constexpr int kLargestPercent = 400;

int ReadScalePercent() {
  wchar_t setting[8] = {};
  GetEnvironmentVariableW(L"VISTREL_SCALE", setting, ARRAYSIZE(setting));
  int percent = win::ToInt(setting);
  if (percent == 0) {
    const HDC screen = GetDC(nullptr);
    percent = MulDiv(GetDeviceCaps(screen, LOGPIXELSX), kUnscaledPercent, USER_DEFAULT_SCREEN_DPI);
    ReleaseDC(nullptr, screen);
  }
  return std::clamp(percent, kUnscaledPercent, kLargestPercent);
}

}  // namespace

int ScalePercent() {
  static const int percent = ReadScalePercent();
  return percent;
}

int Scale(int pixels) {
  return MulDiv(pixels, ScalePercent(), kUnscaledPercent);
}

}  // namespace vistrel
