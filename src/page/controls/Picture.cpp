#include "page/controls/Picture.h"

#include "core/ui/Dpi.h"
#include "core/ui/StorageImage.h"
#include "win/Geometry.h"

namespace tidex {

CPicture::CPicture(std::unique_ptr<Gdiplus::Bitmap> bitmap) {
  if (bitmap && bitmap->GetLastStatus() == Gdiplus::Ok && bitmap->GetWidth() > 0) m_bitmap = std::move(bitmap);
}

CPicture CPicture::Load(const std::wstring& path) {
  return path.empty() ? CPicture() : CPicture(LoadImageFromStorageOrFile(path));
}

SIZE CPicture::ScaledSize() const {
  return {ScaleForDpi(Width()), ScaleForDpi(Height())};
}

void CPicture::Draw(Gdiplus::Graphics& graphics, const RECT& target) const {
  DrawColumns(graphics, target, 0, Width());
}

void CPicture::DrawColumns(Gdiplus::Graphics& graphics, const RECT& target, float left, float width) const {
  if (!m_bitmap || IsRectEmpty(&target) || width <= 0) return;
  // Mirrored edges keep a stretched picture from fading out at its borders.
  Gdiplus::ImageAttributes edges;
  edges.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
  const Gdiplus::RectF area(target.left, target.top, win::Width(target), win::Height(target));
  graphics.DrawImage(m_bitmap.get(), area, left, 0, width, Height(), Gdiplus::UnitPixel, &edges);
}

}  // namespace tidex
