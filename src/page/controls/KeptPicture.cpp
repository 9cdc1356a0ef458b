#include "page/controls/KeptPicture.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "win/Dib.h"
#include "win/Handles.h"

namespace tidex {
namespace {

// The bitmap that kept pictures are copied through on their way to the screen: one for the UI thread, grown to the
// largest picture drawn.
class CBlendSource {
 public:
  // A device context whose bitmap holds the rows at its top left corner; null without memory.
  HDC Hold(const uint32_t* pixels, SIZE size) {
    if (size.cx > m_size.cx || size.cy > m_size.cy) Grow({std::max(size.cx, m_size.cx), std::max(size.cy, m_size.cy)});
    if (!m_bits || size.cx > m_size.cx || size.cy > m_size.cy) return nullptr;
    for (LONG y = 0; y < size.cy; ++y) std::memcpy(m_bits + y * m_size.cx, pixels + y * size.cx, size.cx * 4);
    return m_dc.get();
  }

 private:
  void Grow(SIZE size) {
    m_selection.reset();
    m_bitmap.reset();
    m_bits = nullptr;
    m_size = {};
    if (!m_dc) m_dc.reset(CreateCompatibleDC(nullptr));
    const BITMAPINFO info = win::TopDownBitmapInfo(size.cx, size.cy);
    void* bits = nullptr;
    m_bitmap.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!m_dc || !m_bitmap || !bits) return;
    m_selection.emplace(m_dc.get(), m_bitmap.get());
    m_bits = static_cast<uint32_t*>(bits);
    m_size = size;
  }

  // The context goes last, after the bitmap has left it.
  win::UniqueMemoryDc m_dc;
  win::UniqueBitmap m_bitmap;
  std::optional<win::ScopedSelection> m_selection;
  uint32_t* m_bits = nullptr;
  SIZE m_size{};
};

CBlendSource& BlendSource() {
  static CBlendSource source;
  return source;
}

}  // namespace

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
  const Gdiplus::Rect whole(0, 0, size.cx, size.cy);
  Gdiplus::BitmapData data{};
  if (drawing.LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) != Gdiplus::Ok) return kept;
  kept.m_pixels.resize(static_cast<size_t>(size.cx) * size.cy);
  for (LONG y = 0; y < size.cy; ++y) {
    std::memcpy(kept.m_pixels.data() + y * size.cx, static_cast<const BYTE*>(data.Scan0) + y * data.Stride,
                size.cx * 4);
  }
  drawing.UnlockBits(&data);
  kept.m_size = size;
  return kept;
}

void CKeptPicture::DrawColumns(HDC dc, POINT at, int from, int width) const {
  from = std::max(from, 0);
  width = std::min(width, static_cast<int>(m_size.cx) - from);
  if (m_pixels.empty() || width <= 0) return;
  const HDC source = BlendSource().Hold(m_pixels.data(), m_size);
  if (!source) return;
  const BLENDFUNCTION blend{.BlendOp = AC_SRC_OVER, .SourceConstantAlpha = 255, .AlphaFormat = AC_SRC_ALPHA};
  AlphaBlend(dc, at.x, at.y, width, m_size.cy, source, from, 0, width, m_size.cy, blend);
}

}  // namespace tidex
