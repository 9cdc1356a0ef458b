#include "page/controls/DrawGrayImgCtrl.h"

#include "core/ui/Bitmaps.h"

namespace tidex {
namespace {

// The one picture of the icon package that is shown as it is.
constexpr wchar_t kGrayPicture[] = L"Trace0000464475.png";

}  // namespace

void CDrawGrayImgCtrl::SetImageFile(const std::wstring& path) {
  if (!m_gray) ShowInGray(CPicture::Load(path), path.find(kGrayPicture, 1) != path.npos);
}

void CDrawGrayImgCtrl::SetImageIcon(HICON icon) {
  if (icon && win::EnsureGdiPlus()) ShowInGray(CPicture(std::make_unique<Gdiplus::Bitmap>(icon)), false);
}

void CDrawGrayImgCtrl::ShowInGray(const CPicture& picture, bool grayAlready) {
  if (!picture) return;
  m_gray = CPicture(MakeGrayBitmap(*picture.Bitmap(), grayAlready));
  Redraw();
}

void CDrawGrayImgCtrl::Paint(HDC dc, const RECT& rect) {
  if (!m_gray) return;
  Gdiplus::Graphics graphics(dc);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  m_gray.Draw(graphics, rect);
}

ComPtr<CDrawGrayImgCtrl> CreateGrayImgCtrl(const RECT& rect, const CElement& parent) {
  return CreateCustomControl<CDrawGrayImgCtrl>(rect, parent, SitePlace::First);
}

}  // namespace tidex
