#include "vistrel/elements/TextHost.h"

#include "vistrel/elements/TextBox.h"
#include "vistrel/window/Window.h"

namespace vistrel {

HWND CTextHost::Window() const {
  return m_box && m_box->Window() ? m_box->Window()->Handle() : nullptr;
}

void CTextHost::TxInvalidateRect(LPCRECT, BOOL) {
  if (m_box) m_box->Invalidate();
}

BOOL CTextHost::TxCreateCaret(HBITMAP bitmap, INT width, INT height) {
  return Window() && CreateCaret(Window(), bitmap, width, height);
}

HRESULT CTextHost::TxGetClientRect(LPRECT rect) {
  return Answer(rect, m_box ? m_box->TextArea() : RECT{});
}

HRESULT CTextHost::TxGetCharFormat(const CHARFORMATW** format) {
  constexpr int kTwipsPerInch = 1440;
  if (!m_box) return E_FAIL;
  LOGFONTW font{};
  GetObjectW(CFont::Get(m_box->TextStyle().font).Handle(), sizeof(font), &font);
  const HDC screen = GetDC(nullptr);
  m_charFormat.yHeight = MulDiv(-font.lfHeight, kTwipsPerInch, GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  m_charFormat.cbSize = sizeof(m_charFormat);
  m_charFormat.dwMask = CFM_ALL | CFM_WEIGHT;
  m_charFormat.dwEffects = CFE_AUTOCOLOR | (font.lfWeight >= FW_BOLD ? CFE_BOLD : 0);
  m_charFormat.wWeight = font.lfWeight;
  m_charFormat.bCharSet = DEFAULT_CHARSET;
  lstrcpynW(m_charFormat.szFaceName, font.lfFaceName, LF_FACESIZE);
  return Answer(format, reinterpret_cast<const CHARFORMATW*>(&m_charFormat));
}

HRESULT CTextHost::TxGetParaFormat(const PARAFORMAT** format) {
  const DWORD bits = m_box ? m_box->FormatBits() : 0;
  m_paraFormat.cbSize = sizeof(m_paraFormat);
  m_paraFormat.dwMask = PFM_ALIGNMENT;
  m_paraFormat.wAlignment = bits & kFormatCenter ? PFA_CENTER : bits & kFormatRight ? PFA_RIGHT : PFA_LEFT;
  return Answer(format, reinterpret_cast<const PARAFORMAT*>(&m_paraFormat));
}

COLORREF CTextHost::TxGetSysColor(int index) {
  if (m_box && index == COLOR_WINDOWTEXT) return ToColorRef(m_box->TextColor());
  if (m_box && index == COLOR_WINDOW) return ToColorRef(m_box->BackColor());
  return GetSysColor(index);
}

HRESULT CTextHost::TxGetPropertyBits(DWORD mask, DWORD* bits) {
  return Answer(bits, m_box ? m_box->PropertyBits() & mask : 0);
}

HRESULT CTextHost::TxNotify(DWORD code, void*) {
  if (m_box && code == EN_CHANGE) m_box->OnEdited();
  return S_OK;
}

}  // namespace vistrel
