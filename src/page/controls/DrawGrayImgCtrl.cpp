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
  // Smoothing shapes the edges of lines and fills only, so the kept copy of the stretched picture is the same drawing.
  m_gray.DrawKept(dc, rect);
}

ComPtr<CDrawGrayImgCtrl> CreateGrayImgCtrl(const RECT& rect, const CElement& parent) {
  return CreateCustomControl<CDrawGrayImgCtrl>(rect, parent, SitePlace::First);
}

}  // namespace tidex
