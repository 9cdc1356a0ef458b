#include "recovery/pluginrestore/EditEx.h"

#include "core/ui/StorageImage.h"
#include "core/ui/ThemePaths.h"
#include "support/ThemeEnvironment.h"
#include "win/Dib.h"
#include "win/Handles.h"

namespace tidex {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kTrack = RGB(0xFF, 0xFF, 0xFF);
// The first of the four looks of the theme's thumb; the others are darker or lighter.
constexpr COLORREF kFirstThumb = RGB(0xC5, 0xCF, 0xCB);

// A black 32-bit picture to paint on.
class CCanvas {
 public:
  CCanvas(int width, int height) : m_dc(CreateCompatibleDC(nullptr)) {
    const BITMAPINFO info = win::TopDownBitmapInfo(width, height);
    void* bits = nullptr;
    m_bitmap.reset(CreateDIBSection(m_dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    m_previous = SelectObject(m_dc.get(), m_bitmap.get());
    const RECT all{0, 0, width, height};
    FillRect(m_dc.get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  ~CCanvas() { SelectObject(m_dc.get(), m_previous); }

  HDC Dc() const { return m_dc.get(); }
  COLORREF At(int x, int y) const {
    GdiFlush();
    return GetPixel(m_dc.get(), x, y);
  }

 private:
  win::UniqueMemoryDc m_dc;
  win::UniqueBitmap m_bitmap;
  HGDIOBJ m_previous = nullptr;
};

using CScrollPaintersTest = test::CThemedTest;

// The track covers the arrows too, so it is painted beyond its rectangle; the thumb keeps a pixel free at each side.
TEST_F(CScrollPaintersTest, PaintTheTrackAndTheFirstLookOfTheThumbFromTheThemeStorage) {
  EXPECT_EQ(LoadThemeStorageImage(GetDefaultThemePath(L"Common\\Image\\scrollv\\missing.png")), nullptr);

  CCanvas canvas(60, 120);
  PaintScrollTrack(canvas.Dc(), {10, 40, 22, 80});
  const struct {
    POINT point;
    COLORREF colour;
  } track[] = {{{16, 60}, kTrack}, {{6, 11}, kTrack}, {{26, 108}, kTrack}, {{4, 60}, kBlack}, {{16, 9}, kBlack}};
  for (const auto& [point, colour] : track) EXPECT_EQ(canvas.At(point.x, point.y), colour) << point.x << "," << point.y;

  PaintScrollThumb(canvas.Dc(), {40, 10, 50, 110});
  EXPECT_EQ(canvas.At(45, 60), kFirstThumb);
  EXPECT_EQ(canvas.At(40, 60), kBlack);
  EXPECT_EQ(canvas.At(49, 60), kBlack);
}

}  // namespace
}  // namespace tidex
