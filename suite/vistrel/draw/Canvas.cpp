#include "vistrel/draw/Canvas.h"

#include <suite/VistrelTypes.h>

#include <algorithm>

#include "win/Dib.h"
#include "win/Geometry.h"

namespace vistrel {
namespace {

constexpr uint32_t kOpaqueAlpha = 255;

void Blend(Color& pixel, Color color, uint32_t coverage = kFullWeight) {
  pixel = Mix(pixel, color, WeightOf(AlphaOf(color)) * coverage / kFullWeight);
}

// How much of a pixel lies in a circle; `x` and `y` count whole pixels away from its centre.
uint32_t Coverage(int x, int y, int radius) {
  constexpr int kSamples = 4;
  constexpr int kUnits = 2 * kSamples;
  const int limit = radius * kUnits * radius * kUnits;
  uint32_t inside = 0;
  for (int dy = y * kUnits + 1; dy < (y + 1) * kUnits; dy += 2) {
    for (int dx = x * kUnits + 1; dx < (x + 1) * kUnits; dx += 2) inside += dx * dx + dy * dy <= limit;
  }
  return inside * kFullWeight / (kSamples * kSamples);
}

Color FillAt(int x, const RECT& whole, const Box& box) {
  return Mix(box.fill, box.fillRight, (x - whole.left) * kFullWeight / win::Width(whole));
}

}  // namespace

bool CCanvas::Reserve(SIZE size) {
  if (size.cx > m_size.cx || size.cy > m_size.cy) {
    const SIZE larger{std::max(size.cx, m_size.cx), std::max(size.cy, m_size.cy)};
    const BITMAPINFO info = win::TopDownBitmapInfo(larger.cx, larger.cy);
    void* pixels = nullptr;
    win::UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!m_dc) m_dc.reset(CreateCompatibleDC(nullptr));
    if (!bitmap || !m_dc) return false;
    SelectObject(Dc(), bitmap.get());
    m_bitmap = std::move(bitmap);
    m_pixels = static_cast<Color*>(pixels);
    m_size = larger;
  }
  m_clip = {0, 0, m_size.cx, m_size.cy};
  return m_pixels != nullptr;
}

RECT CCanvas::Clipped(const RECT& rect) const {
  RECT result;
  IntersectRect(&result, &rect, &m_clip);
  return result;
}

void CCanvas::Fill(const RECT& rect, Color color) {
  if (AlphaOf(color) == 0) return;
  const RECT area = Clipped(rect);
  for (int y = area.top; y < area.bottom; ++y) {
    Color* row = Row(y);
    if (AlphaOf(color) == kOpaqueAlpha) {
      std::fill(row + area.left, row + area.right, color);
    } else {
      for (int x = area.left; x < area.right; ++x) Blend(row[x], color);
    }
  }
}

void CCanvas::FillBand(const RECT& band, const RECT& whole, const Box& box) {
  if (box.fill == box.fillRight) return Fill(band, box.fill);
  const RECT area = Clipped(band);
  std::vector<Color> colors;
  for (int x = area.left; x < area.right; ++x) colors.push_back(FillAt(x, whole, box));
  const bool opaque = AlphaOf(box.fill & box.fillRight) == kOpaqueAlpha;
  for (int y = area.top; y < area.bottom; ++y) {
    Color* pixel = Row(y) + area.left;
    if (opaque) {
      std::ranges::copy(colors, pixel);
    } else {
      for (const Color color : colors) Blend(*pixel++, color);
    }
  }
}

void CCanvas::DrawCorners(const RECT& rect, const Box& box, int radius) {
  for (int y = 0; y < radius; ++y) {
    for (int x = 0; x < radius; ++x) {
      const uint32_t outer = Coverage(x, y, radius);
      const uint32_t ring = outer - Coverage(x, y, radius - 1);
      for (const LONG top : {rect.top + radius - 1 - y, rect.bottom - radius + y}) {
        for (const LONG left : {rect.left + radius - 1 - x, rect.right - radius + x}) {
          if (left < m_clip.left || left >= m_clip.right || top < m_clip.top || top >= m_clip.bottom) continue;
          Blend(Row(top)[left], FillAt(left, rect, box), outer);
          Blend(Row(top)[left], box.border, ring);
        }
      }
    }
  }
}

void CCanvas::DrawBox(const RECT& rect, const Box& box) {
  if (IsRectEmpty(&rect) || AlphaOf(box.fill | box.fillRight | box.border) == 0) return;
  const int radius = std::min<int>(box.radius, std::min(win::Width(rect), win::Height(rect)) / 2);
  RECT inner = rect;
  InflateRect(&inner, -radius, -radius);

  FillBand({inner.left, rect.top, inner.right, inner.top}, rect, box);
  FillBand({rect.left, inner.top, rect.right, inner.bottom}, rect, box);
  FillBand({inner.left, inner.bottom, inner.right, rect.bottom}, rect, box);
  DrawCorners(rect, box, radius);

  if (box.edges & kAnchorLeft) Fill({rect.left, inner.top, rect.left + 1, inner.bottom}, box.border);
  if (box.edges & kAnchorTop) Fill({inner.left, rect.top, inner.right, rect.top + 1}, box.border);
  if (box.edges & kAnchorRight) Fill({rect.right - 1, inner.top, rect.right, inner.bottom}, box.border);
  if (box.edges & kAnchorBottom) Fill({inner.left, rect.bottom - 1, inner.right, rect.bottom}, box.border);
}

void CCanvas::DrawBitmap(const Bitmap& bitmap, POINT at) {
  const RECT area = Clipped(win::MakeRect(at.x, at.y, bitmap.width, bitmap.height));
  for (int y = area.top; y < area.bottom; ++y) {
    const Color* source = bitmap.Row(y - at.y) + (area.left - at.x);
    Color* row = Row(y);
    for (int x = area.left; x < area.right; ++x, ++source) {
      const uint32_t alpha = AlphaOf(*source);
      if (alpha == kOpaqueAlpha) {
        row[x] = *source;
      } else if (alpha != 0) {
        row[x] = *source + Mix(row[x], kTransparent, WeightOf(alpha));
      }
    }
  }
}

Bitmap CCanvas::CopyClip() const {
  Bitmap copy({win::Width(m_clip), win::Height(m_clip)});
  for (int y = 0; y < copy.height; ++y) std::copy_n(Row(m_clip.top + y) + m_clip.left, copy.width, copy.Row(y));
  return copy;
}

void CCanvas::FadeOver(const Bitmap& backdrop, uint32_t alpha) {
  for (int y = 0; y < backdrop.height; ++y) {
    Color* row = Row(m_clip.top + y) + m_clip.left;
    for (int x = 0; x < backdrop.width; ++x) row[x] = Mix(backdrop.Row(y)[x], row[x], WeightOf(alpha));
  }
}

void CCanvas::InkOver(const Bitmap& backdrop, Color color) {
  for (int y = 0; y < backdrop.height; ++y) {
    Color* row = Row(m_clip.top + y) + m_clip.left;
    for (int x = 0; x < backdrop.width; ++x) {
      const uint32_t brightness = WeightOf(GetGValue(std::exchange(row[x], backdrop.Row(y)[x])));
      // Squaring undoes the gamma that GDI gave the mask.
      if (brightness != 0) Blend(row[x], color, brightness * brightness / kFullWeight);
    }
  }
}

}  // namespace vistrel
