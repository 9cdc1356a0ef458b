// A web browser control without a web: it records what its host asks and lets a test play the page's part.
#pragma once

#include <exdisp.h>
#include <exdispid.h>
#include <mshtmhst.h>

#include <map>
#include <vector>

#include "win/Dispatch.h"

// Defines a method that answers E_NOTIMPL and leaves its out parameters untouched. The interfaces
// are abstract, so even the methods no test needs must have a body before the fake can be created.
// Parameters are listed by type alone.
#define UNUSED_OPERATION(name, ...)         \
  STDMETHODIMP name(__VA_ARGS__) override { \
    return E_NOTIMPL;                       \
  }

namespace tidex::test {

// An object of the document: a bag of named properties.
class CFakeNode final : public win::CDispatchObject<IDispatch> {
 public:
  explicit CFakeNode(std::map<std::wstring, _variant_t> values) : properties(std::move(values)) {}

  // The position in the sorted map serves as the property's id: with `tagName` and `type` they are
  // 0 and 1. Adding or removing a name shifts the ids, so they must not be kept across such a
  // change.
  std::map<std::wstring, _variant_t> properties;
  // Counts assignments, also those that store the value already there, so a test can tell whether
  // its caller skipped a needless write.
  int writes = 0;

 private:
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) override {
    *id = std::distance(properties.begin(), properties.find(*names));
    // For an unknown name the id is one past the last property, so callers must go by the result
    // and not use the id.
    return properties.contains(*names) ? S_OK : DISP_E_UNKNOWNNAME;
  }
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* arguments, VARIANT* result, EXCEPINFO*,
                      UINT*) override {
    // Expects an id that `GetIDsOfNames` has just found in this object.
    _variant_t& value = std::next(properties.begin(), id)->second;
    // A read hands out a copy that the caller has to clear. Any other kind of call is taken as a
    // write of its first argument.
    if (kind == DISPATCH_PROPERTYGET) return VariantCopy(result, &value);
    ++writes;
    return VariantCopy(&value, arguments->rgvarg);
  }
};

// While it is registered, it is its own class factory and takes the place of the system's control.
class CFakeBrowser final : public win::CComObject<IWebBrowser2, IOleObject, IOleInPlaceActiveObject,
                                                  IConnectionPointContainer, IConnectionPoint, IClassFactory> {
 public:
  // From here until `Revoke`, creating the browser class in this process yields this object.
  // REGCLS_MULTIPLEUSE keeps the registration good for more than one creation, which a test with
  // two windows relies on.
  void Register() {
    CLSID browserClass;
    CLSIDFromProgID(L"Shell.Explorer", &browserClass);
    CoRegisterClassObject(browserClass, static_cast<IClassFactory*>(this), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                          &m_registration);
  }
  void Revoke() { CoRevokeClassObject(m_registration); }

  // The host's side as the control sees it, asked from the client site; it is there only between
  // `SetClientSite` and the closing of the window.
  ComPtr<IDocHostUIHandler> Host() const { return win::QueryAs<IDocHostUIHandler>(site.Get()); }
  // The cast goes through `IWebBrowser2`, the base that derives from IDispatch. It gives the same
  // pointer as `FindInterface` does for IDispatch, so a host that compares the two recognises the
  // top-level browser.
  _variant_t Self() { return static_cast<IDispatch*>(static_cast<IWebBrowser2*>(this)); }

  // Takes the arguments in their written order and turns them round, since DISPPARAMS wants the
  // last one first: {a, b, c} is passed as {c, b, a}.
  static HRESULT Call(IDispatch* object, DISPID id, std::vector<_variant_t> arguments, VARIANT* result = nullptr) {
    // These are flat copies that own nothing; strings and objects belong to `arguments`, which
    // lives until the call is over.
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    DISPPARAMS parameters{reversed.data(), nullptr, reversed.size(), 0};
    return object->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, result, nullptr, nullptr);
  }
  // Raises an event whose last argument is a cancel flag, and answers that flag.
  bool RaiseCancellable(DISPID id, std::vector<_variant_t> arguments) {
    // The handler writes to this local through the pointer in the last argument, which works
    // because the call returns before the function does. Left untouched it means no cancel;
    // VARIANT_TRUE, being -1, converts to true.
    VARIANT_BOOL cancel = VARIANT_FALSE;
    _variant_t& flag = arguments.emplace_back();
    flag.vt = VT_BYREF | VT_BOOL;
    flag.pboolVal = &cancel;
    Call(sink.Get(), id, arguments);
    return cancel;
  }

  // Set and cleared by the host through `SetClientSite`, just as `sink` is through `Advise` and
  // `Unadvise`. If two windows share the fake, the later one replaces both.
  ComPtr<IOleClientSite> site;
  ComPtr<IDispatch> sink;
  ComPtr<IDispatch> document;
  // What `DoVerb` answers; a failure code put here plays a control that cannot be activated.
  HRESULT activation = S_OK;
  std::wstring address;
  // Pairs of command id and numeric value, in the order of the `ExecWB` calls.
  std::vector<std::pair<int, int>> commands;
  int tabsTaken = 0;
  bool closed = false;

 private:
  void* FindInterface(REFIID iid) override {
    // IDispatch is not among the listed bases but only inherited by `IWebBrowser2`, so a request
    // for it is redirected there.
    return CComObject::FindInterface(iid == __uuidof(IDispatch) ? __uuidof(IWebBrowser2) : iid);
  }

  // No new object is made: each creation hands out this same one, whose fields the test can then
  // read.
  STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** object) override { return QueryInterface(iid, object); }
  // A null site is how the host lets go, and storing it releases the old one.
  STDMETHODIMP SetClientSite(IOleClientSite* newSite) override {
    site = newSite;
    return S_OK;
  }
  STDMETHODIMP DoVerb(LONG, MSG*, IOleClientSite*, LONG, HWND, const RECT*) override { return activation; }
  STDMETHODIMP Close(DWORD) override {
    closed = true;
    return S_OK;
  }
  STDMETHODIMP TranslateAccelerator(MSG* message) override {
    // S_FALSE says the key was not used, so it goes on to the window as usual. Tab alone is
    // claimed and counted.
    if (message->wParam != VK_TAB) return S_FALSE;
    ++tabsTaken;
    return S_OK;
  }
  STDMETHODIMP FindConnectionPoint(REFIID, IConnectionPoint** point) override {
    // Answers with itself whatever events are asked for, as it is container and connection point
    // in one.
    return QueryInterface(IID_PPV_ARGS(point));
  }
  STDMETHODIMP Advise(IUnknown* object, DWORD*) override {
    // Asks for the browser's event interface, so an object without it makes the connection fail.
    // No cookie is handed out, and `Unadvise` ignores the one it gets.
    return object->QueryInterface(__uuidof(DWebBrowserEvents2), &sink);
  }
  // This one body overrides the method of both `IConnectionPoint` and `IOleObject`, which have the
  // same signature; `Advise` differs in its first parameter and is defined twice.
  STDMETHODIMP Unadvise(DWORD) override {
    sink.Reset();
    return S_OK;
  }
  STDMETHODIMP Navigate2(VARIANT* target, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override {
    // Reads the target as a string without looking at its type, so the host must pass a BSTR.
    // Nothing is loaded and no event follows: tests raise the events themselves.
    address = target->bstrVal;
    return S_OK;
  }
  STDMETHODIMP ExecWB(OLECMDID command, OLECMDEXECOPT, VARIANT* value, VARIANT*) override {
    // Takes the value as a long, so it suits commands with a VT_I4 argument, such as the zoom.
    commands.emplace_back(command, value->lVal);
    return S_OK;
  }
  // The caller receives a reference of its own and has to release it.
  STDMETHODIMP get_Document(IDispatch** result) override { return document.CopyTo(result); }
  // Repeats the address last given to `Navigate2`, as a new string that the caller frees.
  STDMETHODIMP get_LocationURL(BSTR* result) override {
    *result = SysAllocString(address.c_str());
    return S_OK;
  }

  // From here on come the operations that the fake refuses. Code under test that begins to need
  // one sees E_NOTIMPL, and the method then wants a real body above.
  UNUSED_OPERATION(LockServer, BOOL)
  UNUSED_OPERATION(EnumConnectionPoints, IEnumConnectionPoints**)
  UNUSED_OPERATION(GetConnectionInterface, IID*)
  UNUSED_OPERATION(GetConnectionPointContainer, IConnectionPointContainer**)
  UNUSED_OPERATION(EnumConnections, IEnumConnections**)
  UNUSED_OPERATION(GetWindow, HWND*)
  UNUSED_OPERATION(ContextSensitiveHelp, BOOL)
  UNUSED_OPERATION(OnFrameWindowActivate, BOOL)
  UNUSED_OPERATION(OnDocWindowActivate, BOOL)
  UNUSED_OPERATION(ResizeBorder, const RECT*, IOleInPlaceUIWindow*, BOOL)
  UNUSED_OPERATION(EnableModeless, BOOL)
  UNUSED_OPERATION(GetTypeInfoCount, UINT*)
  UNUSED_OPERATION(GetTypeInfo, UINT, LCID, ITypeInfo**)
  UNUSED_OPERATION(GetIDsOfNames, REFIID, LPOLESTR*, UINT, LCID, DISPID*)
  UNUSED_OPERATION(Invoke, DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
  UNUSED_OPERATION(Advise, IAdviseSink*, DWORD*)
  UNUSED_OPERATION(GetClientSite, IOleClientSite**)
  UNUSED_OPERATION(SetHostNames, LPCOLESTR, LPCOLESTR)
  UNUSED_OPERATION(SetMoniker, DWORD, IMoniker*)
  UNUSED_OPERATION(GetMoniker, DWORD, DWORD, IMoniker**)
  UNUSED_OPERATION(InitFromData, IDataObject*, BOOL, DWORD)
  UNUSED_OPERATION(GetClipboardData, DWORD, IDataObject**)
  UNUSED_OPERATION(EnumVerbs, IEnumOLEVERB**)
  UNUSED_OPERATION(Update)
  UNUSED_OPERATION(IsUpToDate)
  UNUSED_OPERATION(GetUserClassID, CLSID*)
  UNUSED_OPERATION(GetUserType, DWORD, LPOLESTR*)
  UNUSED_OPERATION(SetExtent, DWORD, SIZEL*)
  UNUSED_OPERATION(GetExtent, DWORD, SIZEL*)
  UNUSED_OPERATION(EnumAdvise, IEnumSTATDATA**)
  UNUSED_OPERATION(GetMiscStatus, DWORD, DWORD*)
  UNUSED_OPERATION(SetColorScheme, LOGPALETTE*)
  UNUSED_OPERATION(GoBack)
  UNUSED_OPERATION(GoForward)
  UNUSED_OPERATION(GoHome)
  UNUSED_OPERATION(GoSearch)
  UNUSED_OPERATION(Navigate, BSTR, VARIANT*, VARIANT*, VARIANT*, VARIANT*)
  UNUSED_OPERATION(Refresh)
  UNUSED_OPERATION(Refresh2, VARIANT*)
  UNUSED_OPERATION(Stop)
  UNUSED_OPERATION(get_Application, IDispatch**)
  UNUSED_OPERATION(get_Parent, IDispatch**)
  UNUSED_OPERATION(get_Container, IDispatch**)
  UNUSED_OPERATION(get_TopLevelContainer, VARIANT_BOOL*)
  UNUSED_OPERATION(get_Type, BSTR*)
  UNUSED_OPERATION(get_Left, LONG*)
  UNUSED_OPERATION(put_Left, LONG)
  UNUSED_OPERATION(get_Top, LONG*)
  UNUSED_OPERATION(put_Top, LONG)
  UNUSED_OPERATION(get_Width, LONG*)
  UNUSED_OPERATION(put_Width, LONG)
  UNUSED_OPERATION(get_Height, LONG*)
  UNUSED_OPERATION(put_Height, LONG)
  UNUSED_OPERATION(get_LocationName, BSTR*)
  UNUSED_OPERATION(get_Busy, VARIANT_BOOL*)
  UNUSED_OPERATION(Quit)
  UNUSED_OPERATION(ClientToWindow, int*, int*)
  UNUSED_OPERATION(PutProperty, BSTR, VARIANT)
  UNUSED_OPERATION(GetProperty, BSTR, VARIANT*)
  UNUSED_OPERATION(get_Name, BSTR*)
  UNUSED_OPERATION(get_HWND, SHANDLE_PTR*)
  UNUSED_OPERATION(get_FullName, BSTR*)
  UNUSED_OPERATION(get_Path, BSTR*)
  UNUSED_OPERATION(get_Visible, VARIANT_BOOL*)
  UNUSED_OPERATION(put_Visible, VARIANT_BOOL)
  UNUSED_OPERATION(get_StatusBar, VARIANT_BOOL*)
  UNUSED_OPERATION(put_StatusBar, VARIANT_BOOL)
  UNUSED_OPERATION(get_StatusText, BSTR*)
  UNUSED_OPERATION(put_StatusText, BSTR)
  UNUSED_OPERATION(get_ToolBar, int*)
  UNUSED_OPERATION(put_ToolBar, int)
  UNUSED_OPERATION(get_MenuBar, VARIANT_BOOL*)
  UNUSED_OPERATION(put_MenuBar, VARIANT_BOOL)
  UNUSED_OPERATION(get_FullScreen, VARIANT_BOOL*)
  UNUSED_OPERATION(put_FullScreen, VARIANT_BOOL)
  UNUSED_OPERATION(QueryStatusWB, OLECMDID, OLECMDF*)
  UNUSED_OPERATION(ShowBrowserBar, VARIANT*, VARIANT*, VARIANT*)
  UNUSED_OPERATION(get_ReadyState, READYSTATE*)
  UNUSED_OPERATION(get_Offline, VARIANT_BOOL*)
  UNUSED_OPERATION(put_Offline, VARIANT_BOOL)
  UNUSED_OPERATION(get_Silent, VARIANT_BOOL*)
  UNUSED_OPERATION(put_Silent, VARIANT_BOOL)
  UNUSED_OPERATION(get_RegisterAsBrowser, VARIANT_BOOL*)
  UNUSED_OPERATION(put_RegisterAsBrowser, VARIANT_BOOL)
  UNUSED_OPERATION(get_RegisterAsDropTarget, VARIANT_BOOL*)
  UNUSED_OPERATION(put_RegisterAsDropTarget, VARIANT_BOOL)
  UNUSED_OPERATION(get_TheaterMode, VARIANT_BOOL*)
  UNUSED_OPERATION(put_TheaterMode, VARIANT_BOOL)
  UNUSED_OPERATION(get_AddressBar, VARIANT_BOOL*)
  UNUSED_OPERATION(put_AddressBar, VARIANT_BOOL)
  UNUSED_OPERATION(get_Resizable, VARIANT_BOOL*)
  UNUSED_OPERATION(put_Resizable, VARIANT_BOOL)

  DWORD m_registration = 0;
};

}  // namespace tidex::test
