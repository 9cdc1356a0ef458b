// A child window that hosts one ActiveX control in place, over its whole client area. UI thread.
#pragma once

#include <mshtmhst.h>

#include "win/Com.h"
#include "win/Handles.h"
#include "win/Window.h"

// What a hosted web browser asks of its owner, in automation types. A failure leaves the decision to the browser.
struct IDocHostUIHandlerDispatch : IDispatch {
  // Otherwise `answer` is passed on, and S_OK shows no menu.
  virtual HRESULT STDMETHODCALLTYPE ShowContextMenu(DWORD kind, IDispatch* element, HRESULT* answer) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetHostInfo(DWORD* flags) = 0;
  virtual HRESULT STDMETHODCALLTYPE ShowUI(DWORD kind, IUnknown* activeObject, IUnknown* commands, IUnknown* frame,
                                           IUnknown* document) = 0;
  virtual HRESULT STDMETHODCALLTYPE HideUI() = 0;
  virtual HRESULT STDMETHODCALLTYPE UpdateUI() = 0;
  virtual HRESULT STDMETHODCALLTYPE EnableModeless(VARIANT_BOOL enable) = 0;
  virtual HRESULT STDMETHODCALLTYPE OnDocWindowActivate(VARIANT_BOOL active) = 0;
  virtual HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(VARIANT_BOOL active) = 0;
  virtual HRESULT STDMETHODCALLTYPE ResizeBorder(const RECT& border, IUnknown* window, VARIANT_BOOL isFrame) = 0;
  // S_OK when the message was used.
  virtual HRESULT STDMETHODCALLTYPE TranslateAccelerator(const MSG& message, const GUID* group, DWORD command) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetOptionKeyPath(BSTR* key) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDropTarget(IUnknown* target, IUnknown** replacement) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetExternal(IDispatch** external) = 0;
  virtual HRESULT STDMETHODCALLTYPE TranslateUrl(const wchar_t* address) = 0;
  virtual HRESULT STDMETHODCALLTYPE FilterDataObject(IUnknown* data, IUnknown** replacement) = 0;
};
__CRT_UUID_DECL(IDocHostUIHandlerDispatch, 0x425B5AF0, 0x65F1, 0x11D1, 0x96, 0x11, 0x00, 0x00, 0xF8, 0x1E, 0x0D, 0x0D)

namespace win {

class CAxSite;

class CAxHostWindow final : public CWindowImpl {
 public:
  CAxHostWindow();
  ~CAxHostWindow() override;

  bool CreateHost(HWND parent, const RECT& rect);
  // Makes the control of that programmatic id and activates it. It is closed when the window is destroyed.
  ComPtr<IUnknown> CreateControl(const wchar_t* programmaticId);
  void SetExternalUIHandler(IDocHostUIHandlerDispatch* handler);

 private:
  MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  HRESULT Activate(LONG verb);
  void CloseControl();

  ComPtr<CAxSite> m_site;
  ComPtr<IOleObject> m_control;
};

// While it lives, a dialog's keyboard messages are first offered to the hosted control that has the focus: the system's
// modal loop would keep Tab, Enter and the shortcuts from it. One at a time.
class CAxKeyboardHook {
 public:
  explicit CAxKeyboardHook(HWND dialog);
  ~CAxKeyboardHook();
  CAxKeyboardHook(const CAxKeyboardHook&) = delete;
  CAxKeyboardHook& operator=(const CAxKeyboardHook&) = delete;

 private:
  UniqueResource<HHOOK, UnhookWindowsHookEx> m_hook;
};

}  // namespace win
