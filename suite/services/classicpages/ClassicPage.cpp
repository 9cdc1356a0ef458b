// Stand-in for the classic software and plug-in cleaners, built once for each: a hosted page that only says whose
// page it is.
#include <suite/VistrelUIPage.h>

#include "kit/EngineObjects.h"
#include "kit/Journal.h"
#include "kit/StandInOptions.h"
#include "win/Format.h"
#include "win/Guard.h"

namespace {

void Record(const wchar_t* call) {
  win::Guard([&] { kit::Journal::Write(L"classic-page", win::Format(L"%s %s", MODULE_NAME, call)); });
}

class CClassicPage final : public IVistrelUIPage {
 public:
  explicit CClassicPage(Isite& site) : m_site(&site) {
    const auto loader = kit::CreateEngineObject<Isite_loader>(vistrel::kClassLoader);
    const std::wstring path = kit::ThemePath(L"Host\\XML\\" MODULE_NAME L".xml");
    ComPtr<Isite_page> page;
    if (loader) loader->LoadIntoSite(path.c_str(), &site, page.GetAddressOf());
    if (page) page->GetRoot(m_root.GetAddressOf());
  }

  STDMETHODIMP_(BOOL) Show(LPARAM, LPARAM) override {
    Record(L"show");
    return TRUE;
  }

  STDMETHODIMP_(void*) Destroy(UINT flags) override {
    Record(L"destroy");
    if (m_root) m_site->RemoveChild(m_root.Get());
    const auto address = reinterpret_cast<UINT_PTR>(this);
    if (flags & kFreePage) delete this;
    return reinterpret_cast<void*>(address);
  }

  STDMETHODIMP_(void) Close() override {}
  STDMETHODIMP CheckParam(void*) override { return S_OK; }
  STDMETHODIMP_(BOOL) Hide(LPARAM, LPARAM) override { return TRUE; }
  STDMETHODIMP_(BOOL) Reserved4() override { return TRUE; }
  STDMETHODIMP_(BOOL) IsBusy() override { return FALSE; }
  STDMETHODIMP_(BOOL) Reserved6() override { return TRUE; }
  STDMETHODIMP_(BOOL) OnHostNotify(const wchar_t*, LPARAM, LPARAM) override { return TRUE; }
  STDMETHODIMP_(void) OnSize(LPARAM) override {}
  STDMETHODIMP_(BOOL) Reserved9() override { return FALSE; }
  STDMETHODIMP_(void) Reserved10() override {}

 private:
  const Isite::Ptr m_site;
  Isite::Ptr m_root;
};

}  // namespace

extern "C" IVistrelUIPage* WINAPI CreateVistrelUIPage(Isite_engine* engine, Isite* site, IHostEventSink* hostSink) {
  Record(engine && hostSink ? L"create" : L"create without the host");
  return win::Guard(nullptr, [&]() -> IVistrelUIPage* {
    return site && !kit::StandInOptions::Number(MODULE_NAME, L"NoPage", 0) ? new CClassicPage(*site) : nullptr;
  });
}
