#include "win/AxHost.h"

#include "win/Guard.h"
#include "win/ScopeExit.h"

namespace win {
namespace {

constexpr wchar_t kHostClass[] = L"AtlAxWin90";
// Offers the MSG in lParam to a window before it is dispatched; a non-zero answer says that it was used.
constexpr UINT WM_FORWARDMSG = 0x37F;

HWND g_hookedDialog = nullptr;
// The message being offered. Any process can post WM_FORWARDMSG, so no other pointer is followed.
MSG* g_forwardedMessage = nullptr;

RECT ClientRect(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return rect;
}

// The dialog's direct child that holds the focus.
HWND FocusedChild(HWND dialog) {
  HWND child = GetFocus();
  if (!IsChild(dialog, child)) return nullptr;
  while (GetParent(child) != dialog) child = GetParent(child);
  return child;
}

LRESULT CALLBACK ForwardKeys(int code, WPARAM removal, LPARAM lParam) {
  MSG& message = *reinterpret_cast<MSG*>(lParam);
  if (code == HC_ACTION && removal == PM_REMOVE && message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
    const HWND child = FocusedChild(g_hookedDialog);
    const ScopedValue forwarding(g_forwardedMessage, &message);
    if (child && SendMessageW(child, WM_FORWARDMSG, 0, lParam)) {
      message.message = WM_NULL;
      message.wParam = 0;
      message.lParam = 0;
    }
  }
  return CallNextHookEx(nullptr, code, removal, lParam);
}

}  // namespace

// The frame around a hosted control. It has no room for the control's own menus and tool bars.
class CAxFrame final : public CComObject<IOleInPlaceFrame> {
 public:
  explicit CAxFrame(HWND window) : m_window(window) {}

 private:
  STDMETHODIMP GetWindow(HWND* window) override {
    *window = m_window;
    return S_OK;
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
  STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return S_OK; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHODIMP RemoveMenus(HMENU) override { return S_OK; }
  STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
  STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

  const HWND m_window;
};

// What the control sees of its host. The control may hold it longer than the window lives.
class CAxSite final : public CComObject<IOleClientSite, IOleInPlaceSite, IDocHostUIHandler> {
 public:
  HWND window = nullptr;
  ComPtr<IDocHostUIHandlerDispatch> handler;

 private:
  void* FindInterface(REFIID iid) override {
    return CComObject::FindInterface(iid == __uuidof(IOleWindow) ? __uuidof(IOleInPlaceSite) : iid);
  }

  // IOleClientSite
  STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  STDMETHODIMP GetContainer(IOleContainer** container) override {
    *container = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleInPlaceSite
  STDMETHODIMP GetWindow(HWND* result) override {
    *result = window;
    return window ? S_OK : E_FAIL;
  }
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position, RECT* clip,
                                OLEINPLACEFRAMEINFO* info) override {
    return GuardHResult([&] {
      *frame = MakeCom<CAxFrame>(window).Detach();
      *document = nullptr;
      *position = *clip = ClientRect(window);
      *info = {.cb = info->cb, .hwndFrame = GetAncestor(window, GA_ROOT)};
      return S_OK;
    });
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnUIActivate() override { return S_OK; }
  STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
  STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
  STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
  STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
  STDMETHODIMP OnPosRectChange(const RECT*) override { return S_OK; }

  // IDocHostUIHandler
  STDMETHODIMP ShowContextMenu(DWORD kind, POINT*, IUnknown*, IDispatch* element) override {
    HRESULT answer = S_FALSE;
    return handler && SUCCEEDED(handler->ShowContextMenu(kind, element, &answer)) ? answer : S_FALSE;
  }
  STDMETHODIMP GetHostInfo(DOCHOSTUIINFO* info) override {
    return handler ? handler->GetHostInfo(&info->dwFlags) : S_OK;
  }
  STDMETHODIMP GetExternal(IDispatch** external) override {
    *external = nullptr;
    return handler ? handler->GetExternal(external) : E_NOINTERFACE;
  }
  STDMETHODIMP TranslateUrl(DWORD, LPWSTR address, LPWSTR* translated) override {
    *translated = nullptr;
    if (handler) handler->TranslateUrl(address);
    return S_FALSE;
  }
  STDMETHODIMP ShowUI(DWORD kind, IOleInPlaceActiveObject* activeObject, IOleCommandTarget* commands,
                      IOleInPlaceFrame* frame, IOleInPlaceUIWindow* document) override {
    return handler ? handler->ShowUI(kind, activeObject, commands, frame, document) : E_NOTIMPL;
  }
  STDMETHODIMP HideUI() override { return handler ? handler->HideUI() : E_NOTIMPL; }
  STDMETHODIMP UpdateUI() override { return handler ? handler->UpdateUI() : E_NOTIMPL; }
  STDMETHODIMP EnableModeless(BOOL enable) override {
    return handler ? handler->EnableModeless(enable ? VARIANT_TRUE : VARIANT_FALSE) : E_NOTIMPL;
  }
  STDMETHODIMP OnDocWindowActivate(BOOL active) override {
    return handler ? handler->OnDocWindowActivate(active ? VARIANT_TRUE : VARIANT_FALSE) : E_NOTIMPL;
  }
  STDMETHODIMP OnFrameWindowActivate(BOOL active) override {
    return handler ? handler->OnFrameWindowActivate(active ? VARIANT_TRUE : VARIANT_FALSE) : E_NOTIMPL;
  }
  STDMETHODIMP ResizeBorder(const RECT* border, IOleInPlaceUIWindow* window, BOOL isFrame) override {
    return handler && border ? handler->ResizeBorder(*border, window, isFrame ? VARIANT_TRUE : VARIANT_FALSE)
                             : E_NOTIMPL;
  }
  STDMETHODIMP TranslateAccelerator(MSG* message, const GUID* group, DWORD command) override {
    return handler && message ? handler->TranslateAccelerator(*message, group, command) : E_NOTIMPL;
  }
  STDMETHODIMP GetOptionKeyPath(LPOLESTR* key, DWORD) override {
    *key = nullptr;
    BSTR text = nullptr;
    if (!handler || handler->GetOptionKeyPath(&text) != S_OK || !text) return E_NOTIMPL;
    // The browser frees the answer with the task allocator.
    const UINT bytes = (SysStringLen(text) + 1) * sizeof(wchar_t);
    *key = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
    if (*key) memcpy(*key, text, bytes);
    SysFreeString(text);
    return *key ? S_OK : E_OUTOFMEMORY;
  }
  STDMETHODIMP GetDropTarget(IDropTarget* target, IDropTarget** replacement) override {
    *replacement = nullptr;
    ComPtr<IUnknown> answer;
    if (!handler || handler->GetDropTarget(target, answer.GetAddressOf()) != S_OK) return E_NOTIMPL;
    return answer ? answer->QueryInterface(IID_PPV_ARGS(replacement)) : E_NOTIMPL;
  }
  STDMETHODIMP FilterDataObject(IDataObject* data, IDataObject** replacement) override {
    *replacement = nullptr;
    ComPtr<IUnknown> answer;
    if (!handler || handler->FilterDataObject(data, answer.GetAddressOf()) != S_OK) return S_FALSE;
    return answer ? answer->QueryInterface(IID_PPV_ARGS(replacement)) : S_FALSE;
  }
};

CAxHostWindow::CAxHostWindow() : m_site(MakeCom<CAxSite>()) {}

CAxHostWindow::~CAxHostWindow() {
  Destroy();
}

bool CAxHostWindow::CreateHost(HWND parent, const RECT& rect) {
  m_site->window = Create(
      {.className = kHostClass, .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, .parent = parent, .rect = rect});
  return m_site->window != nullptr;
}

ComPtr<IUnknown> CAxHostWindow::CreateControl(const wchar_t* programmaticId) {
  CLSID controlClass;
  if (!Handle() || m_control || FAILED(CLSIDFromProgID(programmaticId, &controlClass)) ||
      FAILED(CoCreateInstance(controlClass, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(m_control.GetAddressOf())))) {
    return nullptr;
  }
  if (FAILED(m_control->SetClientSite(m_site.Get())) || FAILED(Activate(OLEIVERB_INPLACEACTIVATE))) CloseControl();
  return m_control;
}

void CAxHostWindow::SetExternalUIHandler(IDocHostUIHandlerDispatch* handler) {
  m_site->handler = handler;
}

HRESULT CAxHostWindow::Activate(LONG verb) {
  const RECT rect = ClientRect(Handle());
  return m_control->DoVerb(verb, nullptr, m_site.Get(), 0, Handle(), &rect);
}

void CAxHostWindow::CloseControl() {
  const ComPtr<IOleObject> control = std::move(m_control);
  if (!control) return;
  control->Close(OLECLOSE_NOSAVE);
  control->SetClientSite(nullptr);
}

MessageResult CAxHostWindow::OnMessage(UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      if (const auto object = QueryAs<IOleInPlaceObject>(m_control.Get())) {
        const RECT rect = ClientRect(Handle());
        object->SetObjectRects(&rect, &rect);
      }
      return 0;
    case WM_SETFOCUS:
      if (m_control) Activate(OLEIVERB_UIACTIVATE);
      return 0;
    case WM_FORWARDMSG: {
      if (!lParam || reinterpret_cast<MSG*>(lParam) != g_forwardedMessage) return FALSE;
      const auto object = QueryAs<IOleInPlaceActiveObject>(m_control.Get());
      return object && object->TranslateAccelerator(g_forwardedMessage) == S_OK;
    }
    case WM_DESTROY:
      CloseControl();
      m_site->handler.Reset();
      m_site->window = nullptr;
      return 0;
    default:
      return std::nullopt;
  }
}

CAxKeyboardHook::CAxKeyboardHook(HWND dialog)
    : m_hook(SetWindowsHookExW(WH_GETMESSAGE, ForwardKeys, nullptr, GetCurrentThreadId())) {
  g_hookedDialog = dialog;
}

CAxKeyboardHook::~CAxKeyboardHook() {
  g_hookedDialog = nullptr;
}

}  // namespace win
