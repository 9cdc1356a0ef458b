// A child window with the system's web browser on a short leash: the page goes only where it was sent or where its own
// links lead, shows no browser menus or scroll bars, and can call only the methods of ExpandFuncs.h. UI thread.
//
// The browser holds references to this object until Close.
#pragma once

#include <exdisp.h>

#include <memory>
#include <string>
#include <vector>

#include "details/browser/ExpandFuncs.h"
#include "win/AxHost.h"
#include "win/Dispatch.h"

namespace tidex {

// Messages to the parent window.
inline constexpr UINT WM_BROWSER_DOCUMENT_COMPLETE = 0x4FF;  // sent; lParam is the address, valid during the call
inline constexpr UINT WM_BROWSER_EXTERNAL_POST = 0x501;      // posted; wParam is the page's number
inline constexpr UINT WM_BROWSER_NAVIGATE_ERROR = 0x502;     // sent; wParam is the status

// The style text that names a picture file as a background.
std::wstring BackgroundStyleOf(const std::wstring& imagePath);

class CIEWndAx final : public win::CDispatchObject<IDocHostUIHandlerDispatch> {
 public:
  // False when the window or the control cannot be made.
  bool CreateBrowser(HWND parent, const RECT& rect);
  void Close();
  HWND Handle() const { return m_host.Handle(); }

  // The page is zoomed by the square of it.
  void SetZoom(int percent) { m_zoomPercent = percent; }
  bool Navigate(const std::wstring& address);

  std::wstring GetBodyBackground() const;
  void SetBodyBackground(const std::wstring& imagePath);

 private:
  void* FindInterface(REFIID iid) override;

  STDMETHODIMP ShowContextMenu(DWORD kind, IDispatch* element, HRESULT* answer) override;
  STDMETHODIMP GetHostInfo(DWORD* flags) override;
  STDMETHODIMP GetExternal(IDispatch** external) override;
  STDMETHODIMP TranslateUrl(const wchar_t* address) override;
  // The browser keeps its own behaviour for the rest.
  STDMETHODIMP ShowUI(DWORD, IUnknown*, IUnknown*, IUnknown*, IUnknown*) override { return E_NOTIMPL; }
  STDMETHODIMP HideUI() override { return E_NOTIMPL; }
  STDMETHODIMP UpdateUI() override { return E_NOTIMPL; }
  STDMETHODIMP EnableModeless(VARIANT_BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP OnDocWindowActivate(VARIANT_BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP OnFrameWindowActivate(VARIANT_BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP ResizeBorder(const RECT&, IUnknown*, VARIANT_BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP TranslateAccelerator(const MSG&, const GUID*, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP GetOptionKeyPath(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP GetDropTarget(IUnknown*, IUnknown**) override { return E_NOTIMPL; }
  STDMETHODIMP FilterDataObject(IUnknown*, IUnknown**) override { return E_NOTIMPL; }

  // Serves both window.external and the browser's events.
  STDMETHODIMP GetTypeInfoCount(UINT* count) override;
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                      UINT*) override;

  _variant_t Dispatch(DISPID id, WORD kind, const win::CDispatchArguments& arguments);
  bool OnBrowserEvent(DISPID id, const win::CDispatchArguments& arguments);
  _variant_t OnPageHook(DISPID id, const win::CDispatchArguments& arguments) const;
  void ApplyZoom() const;
  void OnDocumentComplete();

  bool IsTopLevel(IDispatch* frame) const;
  ComPtr<IDispatch> BodyStyle() const;

  win::CAxHostWindow m_host;
  ComPtr<IWebBrowser2> m_browser;
  ComPtr<IConnectionPoint> m_events;
  DWORD m_cookie = 0;
  ComPtr<IDispatch> m_document;
  std::wstring m_allowedAddress;
  std::vector<std::unique_ptr<IExpandFuncBase>> m_methods;
  int m_zoomPercent = 100;
};

}  // namespace tidex
