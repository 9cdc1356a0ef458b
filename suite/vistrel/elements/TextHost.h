// What a windowless rich edit control needs of the element that shows it. UI thread.
#pragma once

#include <windows.h>

#include <imm.h>
#include <richedit.h>

#include <textserv.h>

#include "win/Com.h"

namespace vistrel {

class CTextBox;

class CTextHost : public win::CComObject<IUnknown>, public ITextHost {
 public:
  explicit CTextHost(CTextBox& box) : m_box(&box) {}

  // Others may hold the control, and with it this host, longer than the element lives.
  void Abandon() { m_box = nullptr; }

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override { return CComObject::QueryInterface(iid, object); }
  STDMETHODIMP_(ULONG) AddRef() override { return CComObject::AddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return CComObject::Release(); }

  HDC TxGetDC() override { return GetDC(Window()); }
  INT TxReleaseDC(HDC dc) override { return ReleaseDC(Window(), dc); }
  BOOL TxShowScrollBar(INT, BOOL) override { return FALSE; }
  BOOL TxEnableScrollBar(INT, INT) override { return FALSE; }
  BOOL TxSetScrollRange(INT, LONG, INT, BOOL) override { return FALSE; }
  BOOL TxSetScrollPos(INT, INT, BOOL) override { return FALSE; }
  void TxInvalidateRect(LPCRECT, BOOL) override;
  void TxViewChange(BOOL) override { TxInvalidateRect(nullptr, FALSE); }
  BOOL TxCreateCaret(HBITMAP bitmap, INT width, INT height) override;
  BOOL TxShowCaret(BOOL show) override { return show ? ShowCaret(Window()) : HideCaret(Window()); }
  BOOL TxSetCaretPos(INT x, INT y) override { return SetCaretPos(x, y); }
  BOOL TxSetTimer(UINT, UINT) override { return FALSE; }
  void TxKillTimer(UINT) override {}
  void TxScrollWindowEx(INT, INT, LPCRECT, LPCRECT, HRGN, LPRECT, UINT) override { TxViewChange(FALSE); }
  void TxSetCapture(BOOL) override {}
  void TxSetFocus() override {}
  void TxSetCursor(HCURSOR, BOOL) override {}
  BOOL TxScreenToClient(LPPOINT point) override { return ScreenToClient(Window(), point); }
  BOOL TxClientToScreen(LPPOINT point) override { return ClientToScreen(Window(), point); }
  HRESULT TxActivate(LONG*) override { return S_OK; }
  HRESULT TxDeactivate(LONG) override { return S_OK; }
  HRESULT TxGetClientRect(LPRECT rect) override;
  HRESULT TxGetViewInset(LPRECT inset) override { return Answer(inset, {}); }
  HRESULT TxGetCharFormat(const CHARFORMATW** format) override;
  HRESULT TxGetParaFormat(const PARAFORMAT** format) override;
  COLORREF TxGetSysColor(int index) override;
  HRESULT TxGetBackStyle(TXTBACKSTYLE* style) override { return Answer(style, TXTBACK_TRANSPARENT); }
  HRESULT TxGetMaxLength(DWORD* length) override { return Answer<DWORD>(length, INFINITE); }
  HRESULT TxGetScrollBars(DWORD* bars) override { return Answer<DWORD>(bars, ES_AUTOHSCROLL); }
  HRESULT TxGetPasswordChar(TCHAR*) override { return S_FALSE; }
  HRESULT TxGetAcceleratorPos(LONG* position) override { return Answer<LONG>(position, -1); }
  HRESULT TxGetExtent(LPSIZEL) override { return E_NOTIMPL; }
  HRESULT OnTxCharFormatChange(const CHARFORMATW*) override { return S_OK; }
  HRESULT OnTxParaFormatChange(const PARAFORMAT*) override { return S_OK; }
  HRESULT TxGetPropertyBits(DWORD mask, DWORD* bits) override;
  HRESULT TxNotify(DWORD code, void*) override;
  HIMC TxImmGetContext() override { return ImmGetContext(Window()); }
  void TxImmReleaseContext(HIMC context) override { ImmReleaseContext(Window(), context); }
  HRESULT TxGetSelectionBarWidth(LONG* width) override { return Answer<LONG>(width, 0); }

 private:
  template <class T>
  static HRESULT Answer(T* out, const T& value) {
    *out = value;
    return S_OK;
  }
  HWND Window() const;

  CTextBox* m_box;
  CHARFORMAT2W m_charFormat{};
  PARAFORMAT2 m_paraFormat{};
};

}  // namespace vistrel
