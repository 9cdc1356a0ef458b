#include "page/controls/KeptPicture.h"

#include <algorithm>
#include <cstring>

namespace tidex {

CKeptPicture CKeptPicture::Make(SIZE size, const std::function<void(Gdiplus::Graphics&)>& draw) {
  CKeptPicture kept;
  if (size.cx <= 0 || size.cy <= 0 || !win::EnsureGdiPlus()) return kept;
  Gdiplus::Bitmap drawing(size.cx, size.cy, PixelFormat32bppARGB);
  if (drawing.GetLastStatus() != Gdiplus::Ok) return kept;
  {
    Gdiplus::Graphics graphics(&drawing);
    graphics.Clear(Gdiplus::Color(0, 0, 0, 0));
    draw(graphics);
  }

  BITMAPINFO info{};
  info.bmiHeader = {.biSize = sizeof(info.bmiHeader),
                    .biWidth = size.cx,
                    .biHeight = -size.cy,
                    .biPlanes = 1,
                    .biBitCount = 32,
                    .biCompression = BI_RGB};
  void* bits = nullptr;
  win::UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits) return kept;
  const Gdiplus::Rect whole(0, 0, size.cx, size.cy);
  Gdiplus::BitmapData data{};
  if (drawing.LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) != Gdiplus::Ok) return kept;
  const size_t rowBytes = static_cast<size_t>(size.cx) * 4;
  for (LONG y = 0; y < size.cy; ++y) {
    std::memcpy(static_cast<BYTE*>(bits) + y * rowBytes, static_cast<const BYTE*>(data.Scan0) + y * data.Stride,
                rowBytes);
  }
  drawing.UnlockBits(&data);
  kept.m_bitmap = std::move(bitmap);
  kept.m_size = size;
  return kept;
}

void CKeptPicture::DrawColumns(HDC dc, POINT at, int from, int width) const {
  from = std::max(from, 0);
  width = std::min(width, static_cast<int>(m_size.cx) - from);
  if (!m_bitmap || width <= 0) return;
  const win::UniqueMemoryDc memory(CreateCompatibleDC(dc));
  if (!memory) return;
  const HGDIOBJ previous = SelectObject(memory.get(), m_bitmap.get());
  const BLENDFUNCTION blend{.BlendOp = AC_SRC_OVER, .SourceConstantAlpha = 255, .AlphaFormat = AC_SRC_ALPHA};
  AlphaBlend(dc, at.x, at.y, width, m_size.cy, memory.get(), from, 0, width, m_size.cy, blend);
  SelectObject(memory.get(), previous);
}

}  // namespace tidex
