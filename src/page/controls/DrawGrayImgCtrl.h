// A control that shows a picture or an icon in grey. UI thread only.
#pragma once

#include <string>

#include "page/controls/CustomSite.h"
#include "page/controls/Picture.h"

namespace tidex {

class CDrawGrayImgCtrl final : public CCustomSite {
 public:
  // Does nothing once the control has a picture.
  void SetImageFile(const std::wstring& path);
  void SetImageIcon(HICON icon);

 private:
  void Paint(HDC dc, const RECT& rect) override;
  void ShowInGray(const CPicture& picture, bool grayAlready);

  CPicture m_gray;
};

ComPtr<CDrawGrayImgCtrl> CreateGrayImgCtrl(const RECT& rect, const CElement& parent);

}  // namespace tidex
