// A drawing made once into a picture of its own and kept, so that later paints copy it unscaled instead of drawing it
// again. What it shows is what the drawing gave, blended with its own transparency. UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "win/GdiPlus.h"

namespace tidex {

class CKeptPicture {
 public:
  CKeptPicture() = default;
  // Runs the drawing on a clear picture of the size, whose top left corner is (0, 0). Empty for an empty size, or
  // when the drawing could not be made.
  static CKeptPicture Make(SIZE size, const std::function<void(Gdiplus::Graphics&)>& draw);

  explicit operator bool() const { return !m_pixels.empty(); }
  SIZE Size() const { return m_size; }

  // The whole picture, or its columns from `from` on, with its top left corner at `at`.
  void Draw(HDC dc, POINT at) const { DrawColumns(dc, at, 0, m_size.cx); }
  void DrawColumns(HDC dc, POINT at, int from, int width) const;

 private:
  // Premultiplied, as blending wants them, row by row. They are kept in memory rather than in a bitmap of the
  // system's: a page of thousands of tiles would run out of the process's graphics objects.
  std::vector<uint32_t> m_pixels;
  SIZE m_size{};
};

}  // namespace tidex
