// A window with a page of the stand-in UI engine, reached through its exports alone, and a sink that records events.
#pragma once

#include <gtest/gtest.h>
#include <ocidl.h>
#include <suite/Vistrel.h>

#include <functional>
#include <string>
#include <vector>

#include "kit/SuitePaths.h"
#include "support/ScreenPixels.h"
#include "support/WindowDriver.h"
#include "win/Com.h"
#include "win/Files.h"
#include "win/Module.h"
#include "win/Window.h"

namespace vistrel::test {

// One call of the sink, unpacked. For kEventMessage the three values are the message and its two
// parameters; for other kinds `third` is 0.
struct Event {
  DISPID kind;
  DWORD first;  // the message, or the bits gained
  DWORD second;
  DWORD third;
  // Borrowed: the event adds no reference, so the pointer is good only while something else keeps
  // the element.
  Isite* sender;
};

// Keeps the ids of commands and passes each event to the test's handler. One sink can listen to
// many elements, and the sender tells them apart.
class CRecordingSink : public win::CComObject<Isite_events> {
 public:
  STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHODIMP Invoke(DISPID kind, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                      UINT*) override {
    // Arguments of Invoke arrive in reverse, so the first one is at the end of the array. With
    // four of them, rgvarg[3] is the message, [2] and [1] are its parameters and [0] is the
    // sender.
    const VARIANT* last = parameters->rgvarg + parameters->cArgs - 1;
    const Event event{kind, V_UI4(last), V_UI4(last - 1), kind == kEventMessage ? V_UI4(last - 2) : 0,
                      static_cast<Isite*>(V_UNKNOWN(parameters->rgvarg))};
    // Noted before the handler runs, so a command counts even when the handler refuses it or
    // removes the element.
    if (kind == kEventMessage && event.first == WM_COMMAND) commands.push_back(event.second);
    // The handler's answer travels in `result`; Invoke itself returns S_OK even when the answer is
    // E_ABORT.
    V_I4(result) = handler ? handler(event) : S_OK;
    V_VT(result) = VT_I4;
    return S_OK;
  }

  std::vector<DWORD> commands;
  // May be empty, which answers S_OK to everything.
  std::function<HRESULT(const Event&)> handler;
};

class CBlankWindow : public win::CWindowImpl {
  win::MessageResult OnMessage(UINT, WPARAM, LPARAM) override { return std::nullopt; }
};

inline std::wstring ThemePath(const std::wstring& relative) {
  return kit::SuitePath(L"Config\\newui\\themes\\default\\" + relative);
}

template <class Function>
Function EngineExport(const char* name) {
  // Each function type has its own copy of this handle, but all of them refer to the one loaded
  // module.
  static const HMODULE engine = LoadLibraryW(kit::SuitePath(kModuleName).c_str());
  return win::GetExport<Function>(engine, name);
}

// Asks the module's own class factory, so the classes need not be registered on the machine.
template <class Interface>
ComPtr<Interface> CreateEngineObject(REFCLSID classId, IUnknown* outer = nullptr) {
  ComPtr<IClassFactory> factory;
  ComPtr<Interface> object;
  EngineExport<decltype(&DllGetClassObject)>("DllGetClassObject")(classId, IID_PPV_ARGS(factory.GetAddressOf()));
  factory->CreateInstance(outer, IID_PPV_ARGS(object.GetAddressOf()));
  return object;
}

// Holds one window with one page at a time. Show or ShowFile has to come before Get, PixelAt and
// the like, which work on the current root and window; Create needs only the engine.
class CVistrelTest : public testing::Test {
 protected:
  // `elements` go into a root of 400 by 300.
  void Show(const std::string& elements) {
    ShowFile(WritePage("<page><frame w='400' h='300' style='dialog'>" + elements + "</frame></page>"));
  }

  void ShowFile(const std::wstring& path) {
    // A test may show several pages in turn, so the last window goes first. The new one starts at
    // 100, 100 on the screen, which the test that drags the window counts on.
    m_window.Destroy();
    m_window.Create({.rect = RECT{100, 100, 110, 110}});
    ComPtr<Isite_page> page;
    ASSERT_EQ(CreateEngineObject<Isite_loader>(kClassLoader)->LoadPage(path.c_str(), Window(), 0, page.GetAddressOf()),
              S_OK);
    page->GetRoot(m_root.ReleaseAndGetAddressOf());
    ShowWindow(Window(), SW_SHOW);
    m_driver.Settle();
  }

  static std::wstring WritePage(const std::string& xml) {
    // Counts through the whole run, so pages of different tests get different names: Page1.xml,
    // Page2.xml and so on.
    static int count = 0;
    const std::wstring path = kit::SuitePath(L"Page" + std::to_wstring(++count) + L".xml");
    EXPECT_TRUE(win::WriteWholeFile(path, xml));
    return path;
  }

  HWND Window() const { return m_window.Handle(); }
  Isite::Ptr Get(int id) const { return m_root->Find(id); }

  // Connects the shared sink and hands the element back, so the call can stand inside another. The
  // cookie is not kept: the connection holds its reference to the sink until the element itself
  // ends.
  Isite::Ptr Listen(const Isite::Ptr& element) {
    ComPtr<IConnectionPoint> point;
    DWORD cookie = 0;
    element->As<IConnectionPointContainer>()->FindConnectionPoint(__uuidof(Isite_events), point.GetAddressOf());
    EXPECT_EQ(point->Advise(m_sink.Get(), &cookie), S_OK);
    return element;
  }

  Isite::Ptr Create(REFCLSID elementClass, const std::wstring& definition) {
    Isite::Ptr element;
    m_engine->CreateSite(elementClass, __uuidof(Isite), definition.c_str(),
                         reinterpret_cast<void**>(element.GetAddressOf()));
    return element;
  }

  // Visible, under the template's parent.
  Isite::Ptr Clone(const Isite::Ptr& original) {
    ComPtr<Isite_layout> layout;
    BSTR definition = nullptr;
    original->GetLayout(layout.GetAddressOf());
    layout->GetDefinition(&definition);
    // Built from the template's own definition, so the copy answers to the same id; the template
    // is usually hidden, and the copy is the one a user can reach.
    const Isite::Ptr copy = Create(kClassFrame, win::TakeBstr(definition));
    copy->SetParent(original->Parent().Get());
    copy->ModifyStyle(kStyleVisible, 0);
    return copy;
  }

  // What is on the screen, so only what was invalidated has changed.
  COLORREF PixelAt(int x, int y) {
    m_driver.Settle();
    const HDC dc = GetDC(Window());
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(Window(), dc);
    return color;
  }

  // The whole client area as it is on the screen, row by row, each pixel as 0x00RRGGBB.
  std::vector<DWORD> Screen() {
    m_driver.Settle();
    RECT client{};
    GetClientRect(Window(), &client);
    return tidex::test::ReadScreenPixels(Window(), client);
  }

  // What a paint of the whole window shows.
  std::vector<DWORD> FreshScreen() {
    // The paint is done before this call returns, so the pixels read next are new ones.
    RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return Screen();
  }

  // Members are destroyed from the last to the first: the driver, the window and the root are gone
  // before the sink and the engine.
  ComPtr<Isite_engine> m_engine = CreateEngineObject<Isite_engine>(kClassEngine);
  ComPtr<CRecordingSink> m_sink = win::MakeCom<CRecordingSink>();
  Isite::Ptr m_root;
  CBlankWindow m_window;
  CWindowDriver m_driver;
};

// Left, top, width and height.
inline std::vector<LONG> PlaceOf(const Isite::Ptr& element) {
  // A rectangle from 10, 20 to 110, 50 gives 10, 20, 100, 30.
  const RECT rect = element->Rect();
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace vistrel::test
