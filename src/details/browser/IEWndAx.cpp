#include "details/browser/IEWndAx.h"

#include <exdispid.h>

#include <algorithm>

#include "win/Format.h"
#include "win/Guard.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr DWORD kHostFlags = DOCHOSTUIFLAG_DISABLE_HELP_MENU | DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO |
                             DOCHOSTUIFLAG_DISABLE_SCRIPT_INACTIVE | DOCHOSTUIFLAG_FLAT_SCROLLBAR |
                             DOCHOSTUIFLAG_THEME | DOCHOSTUIFLAG_NO3DOUTERBORDER;
constexpr VARTYPE kCancelFlag = VT_BYREF | VT_BOOL;

// Calls that older poll pages make by number. Only Post has an effect.
enum class PageHook : DISPID {
  Text = 501,
  Flag,
  Number,
  TwoTexts,
  TwoMoreTexts,
  TwoNumbers,
  QueryText,
  Post,
  Query,
  SecondQuery,
  QueryByText,
};

bool IsTextInput(IDispatch* element) {
  return win::EqualsNoCase(win::GetTextProperty(element, L"tagName"), L"input") &&
         win::GetTextProperty(element, L"type") == L"text";
}

_variant_t BoolResult(VARIANT_BOOL value) {
  _variant_t result(false);
  result.boolVal = value;
  return result;
}

}  // namespace

std::wstring BackgroundStyleOf(const std::wstring& imagePath) {
  std::wstring style = win::Format(L"url(%s)", imagePath);
  std::ranges::replace(style, L'\\', L'/');
  return style;
}

bool CIEWndAx::CreateBrowser(HWND parent, const RECT& rect) {
  if (!m_host.CreateHost(parent, rect)) return false;
  m_methods.push_back(std::make_unique<COpenUrl>());
  m_methods.push_back(std::make_unique<COpenLoginDlg>());
  m_methods.push_back(std::make_unique<CLoginStatus>());

  m_host.SetExternalUIHandler(this);
  const auto browser = win::QueryAs<IWebBrowser2>(m_host.CreateControl(L"Shell.Explorer").Get());
  const auto sources = win::QueryAs<IConnectionPointContainer>(browser.Get());
  // Mends a browser off the leash: without its events no navigation would be checked, so it is not used.
  if (!sources || FAILED(sources->FindConnectionPoint(__uuidof(DWebBrowserEvents2), m_events.GetAddressOf())) ||
      FAILED(m_events->Advise(this, &m_cookie))) {
    m_events.Reset();
    return false;
  }
  m_browser = browser;
  return true;
}

void CIEWndAx::Close() {
  if (const ComPtr<IConnectionPoint> events = std::move(m_events)) events->Unadvise(m_cookie);
  m_document.Reset();
  m_browser.Reset();
  m_host.Destroy();
}

bool CIEWndAx::Navigate(const std::wstring& address) {
  if (!m_browser) return false;
  m_allowedAddress = address;
  _variant_t target(address.c_str());
  _variant_t empty;
  m_browser->Navigate2(&target, &empty, &empty, &empty, &empty);
  return true;
}

ComPtr<IDispatch> CIEWndAx::BodyStyle() const {
  return win::GetObjectProperty(win::GetObjectProperty(m_document.Get(), L"body").Get(), L"style");
}

std::wstring CIEWndAx::GetBodyBackground() const {
  return win::GetTextProperty(BodyStyle().Get(), L"backgroundImage");
}

void CIEWndAx::SetBodyBackground(const std::wstring& imagePath) {
  const std::wstring style = BackgroundStyleOf(imagePath);
  if (GetBodyBackground() != style) win::PutTextProperty(BodyStyle().Get(), L"backgroundImage", style);
}

void* CIEWndAx::FindInterface(REFIID iid) {
  return CDispatchObject::FindInterface(iid == __uuidof(DWebBrowserEvents2) ? __uuidof(IDispatch) : iid);
}

STDMETHODIMP CIEWndAx::ShowContextMenu(DWORD kind, IDispatch* element, HRESULT* answer) {
  if (kind == CONTEXT_MENU_CONTROL && win::Guard(false, [&] { return IsTextInput(element); })) return E_NOTIMPL;
  *answer = S_OK;
  return S_OK;
}

STDMETHODIMP CIEWndAx::GetHostInfo(DWORD* flags) {
  *flags |= kHostFlags;
  return S_OK;
}

STDMETHODIMP CIEWndAx::GetExternal(IDispatch** external) {
  return QueryInterface(IID_PPV_ARGS(external));
}

// The browser asks this before it follows one of the page's own links.
STDMETHODIMP CIEWndAx::TranslateUrl(const wchar_t* address) {
  win::Guard([&] { m_allowedAddress = win::ViewOrEmpty(address); });
  return E_NOTIMPL;
}

STDMETHODIMP CIEWndAx::GetTypeInfoCount(UINT* count) {
  if (count) *count = m_methods.size();
  return E_NOTIMPL;
}

STDMETHODIMP CIEWndAx::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids || count == 0) return E_INVALIDARG;
  std::fill_n(ids, count, DISPID_UNKNOWN);
  const auto method = std::ranges::find(m_methods, win::ViewOrEmpty(names[0]), &IExpandFuncBase::Name);
  if (method == m_methods.end()) return DISP_E_UNKNOWNNAME;
  ids[0] = (*method)->Id();
  return S_OK;
}

STDMETHODIMP CIEWndAx::Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                              UINT*) {
  if (!parameters) return E_POINTER;
  const ComPtr<CIEWndAx> keepAlive(this);
  return win::GuardHResult([&] {
    _variant_t answer = Dispatch(id, kind, win::CDispatchArguments(*parameters));
    if (result) *result = answer.Detach();
    return S_OK;
  });
}

_variant_t CIEWndAx::Dispatch(DISPID id, WORD kind, const win::CDispatchArguments& arguments) {
  const auto method = std::ranges::find(m_methods, id, &IExpandFuncBase::Id);
  if (method != m_methods.end() && (kind & DISPATCH_METHOD)) return BoolResult((*method)->Call(arguments));
  return OnBrowserEvent(id, arguments) ? _variant_t() : OnPageHook(id, arguments);
}

bool CIEWndAx::OnBrowserEvent(DISPID id, const win::CDispatchArguments& arguments) {
  switch (id) {
    case DISPID_BEFORENAVIGATE2:
      arguments.Expect({VT_DISPATCH, VT_BSTR, VT_VARIANT, VT_VARIANT, VT_VARIANT, VT_VARIANT, kCancelFlag});
      if (win::FromBstr(arguments[1].bstrVal) != m_allowedAddress) *arguments[6].pboolVal = TRUE;
      return true;
    case DISPID_NEWWINDOW2:
      arguments.Expect({VT_BYREF | VT_DISPATCH, kCancelFlag});
      return true;
    case DISPID_NAVIGATECOMPLETE2:
      arguments.Expect({VT_DISPATCH, VT_VARIANT});
      ApplyZoom();
      return true;
    case DISPID_DOCUMENTCOMPLETE:
      arguments.Expect({VT_DISPATCH, VT_VARIANT});
      if (IsTopLevel(arguments[0].pdispVal)) OnDocumentComplete();
      return true;
    case DISPID_NAVIGATEERROR:
      arguments.Expect({VT_DISPATCH, VT_VARIANT, VT_VARIANT, VT_I4, kCancelFlag});
      if (IsTopLevel(arguments[0].pdispVal)) {
        SendMessageW(GetParent(Handle()), WM_BROWSER_NAVIGATE_ERROR, static_cast<SHORT>(arguments[3].lVal), 0);
      }
      return true;
    default:
      return false;
  }
}

_variant_t CIEWndAx::OnPageHook(DISPID id, const win::CDispatchArguments& arguments) const {
  const _variant_t yes(1L, VT_I4);
  switch (static_cast<PageHook>(id)) {
    case PageHook::Text:
      arguments.Expect({VT_DISPATCH, VT_BSTR});
      return {};
    case PageHook::Flag:
      arguments.Expect({VT_DISPATCH, VT_BOOL});
      return {};
    case PageHook::Number:
      arguments.Expect({VT_DISPATCH, VT_I4});
      return {};
    case PageHook::TwoTexts:
    case PageHook::TwoMoreTexts:
      arguments.Expect({VT_DISPATCH, VT_BSTR, VT_BSTR});
      return {};
    case PageHook::TwoNumbers:
      arguments.Expect({VT_DISPATCH, VT_I4, VT_I4});
      return {};
    case PageHook::QueryText:
      arguments.Expect({VT_DISPATCH, VT_I4, VT_BSTR});
      return L"";
    case PageHook::Post:
      arguments.Expect({VT_DISPATCH, VT_I4, VT_BSTR});
      if (Handle()) PostMessageW(GetParent(Handle()), WM_BROWSER_EXTERNAL_POST, arguments[1].lVal, 0);
      return {};
    case PageHook::Query:
    case PageHook::SecondQuery:
      arguments.Expect({VT_DISPATCH});
      return yes;
    case PageHook::QueryByText:
      arguments.Expect({VT_DISPATCH, VT_BSTR});
      return yes;
  }
  // Also the browser's other events, which this window does not follow.
  win::ThrowHResult(DISP_E_MEMBERNOTFOUND);
}

bool CIEWndAx::IsTopLevel(IDispatch* frame) const {
  return m_browser && win::QueryAs<IUnknown>(frame) == win::QueryAs<IUnknown>(m_browser.Get());
}

void CIEWndAx::ApplyZoom() const {
  _variant_t zoom(static_cast<long>(m_zoomPercent * m_zoomPercent / 100), VT_I4);
  if (m_browser) m_browser->ExecWB(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &zoom, nullptr);
}

void CIEWndAx::OnDocumentComplete() {
  m_browser->get_Document(m_document.ReleaseAndGetAddressOf());
  BSTR location = nullptr;
  m_browser->get_LocationURL(&location);
  const std::wstring address = win::TakeBstr(location);
  SendMessageW(GetParent(Handle()), WM_BROWSER_DOCUMENT_COMPLETE, 0, reinterpret_cast<LPARAM>(address.c_str()));
}

}  // namespace tidex
