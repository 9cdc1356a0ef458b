// Colours and bitmaps in memory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace vistrel {

// 0xAARRGGBB. Straight alpha in styles, premultiplied in bitmaps.
using Color = uint32_t;
inline constexpr Color kTransparent = 0;
inline constexpr Color kBlack = 0xFF000000;
inline constexpr Color kWhite = 0xFFFFFFFF;
inline constexpr uint32_t kFullWeight = 256;

constexpr uint32_t AlphaOf(Color color) {
  return color >> 24;
}

// Stretches 0..255 to 0..256, so that the blends below can shift where they would have to divide.
constexpr uint32_t WeightOf(uint32_t alpha) {
  return alpha + (alpha >> 7);
}

// Goes from `from` at weight 0 to `to` at weight 256, two channels at a time.
constexpr Color Mix(Color from, Color to, uint32_t weight) {
  constexpr uint32_t kPairs = 0x00FF00FF;
  const uint32_t rest = kFullWeight - weight;
  return ((((from & kPairs) * rest + (to & kPairs) * weight) >> 8) & kPairs) |
         ((((from >> 8) & kPairs) * rest + ((to >> 8) & kPairs) * weight) & ~kPairs);
}

constexpr COLORREF ToColorRef(Color color) {
  return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(SIZE size) : width(size.cx), height(size.cy), pixels(size.cx * size.cy) {}

  Color* Row(int y) { return pixels.data() + y * width; }
  const Color* Row(int y) const { return pixels.data() + y * width; }

  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
};

}  // namespace vistrel
