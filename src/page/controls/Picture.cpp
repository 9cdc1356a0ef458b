#include "page/controls/Picture.h"

#include "core/ui/Dpi.h"
#include "core/ui/StorageImage.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

// A picture drawn at more sizes than this, such as an icon that grows, keeps only the latest ones.
constexpr size_t kMaxStretched = 16;

}  // namespace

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

const CKeptPicture& CPicture::Stretched(SIZE size, float left, float width) const {
  const StretchKey key(size.cx, size.cy, left, width);
  if (const auto found = m_stretched.find(key); found != m_stretched.end()) return found->second;
  if (m_stretched.size() >= kMaxStretched) m_stretched.clear();
  return m_stretched[key] = CKeptPicture::Make(size, [&](Gdiplus::Graphics& graphics) {
           DrawColumns(graphics, win::MakeRect(0, 0, size.cx, size.cy), left, width);
         });
}

void CPicture::DrawColumnsKept(HDC dc, const RECT& target, float left, float width) const {
  if (!m_bitmap || IsRectEmpty(&target) || width <= 0) return;
  Stretched({win::Width(target), win::Height(target)}, left, width).Draw(dc, {target.left, target.top});
}

}  // namespace tidex
