#include "core/ui/SiteEventSink.h"

#include <algorithm>
#include <span>

#include "win/Guard.h"

namespace tidex {
namespace {

// The arguments of an event, in the order in which they are declared.
class CEventArguments {
 public:
  explicit CEventArguments(const DISPPARAMS& parameters) : m_reversed(parameters.rgvarg, parameters.cArgs) {}

  DWORD Number(size_t index) const { return V_UI4(&At(index)); }

  CElement Element(size_t index) const {
    const VARIANT& value = At(index);
    return V_VT(&value) == VT_UNKNOWN || V_VT(&value) == VT_DISPATCH ? CElement::From(V_UNKNOWN(&value)) : CElement();
  }

 private:
  const VARIANT& At(size_t index) const {
    if (index >= m_reversed.size()) win::ThrowHResult(DISP_E_BADPARAMCOUNT);
    return m_reversed[m_reversed.size() - 1 - index];
  }

  std::span<const VARIANT> m_reversed;
};

}  // namespace

class CSiteEventSink::CRelay final : public win::CComObject<Isite_events> {
 public:
  explicit CRelay(CSiteEventSink& listener) : m_listener(&listener) {}

  void Disconnect() { m_listener = nullptr; }

  STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

  STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                      UINT*) override {
    if (!parameters) return E_POINTER;
    // The handler may free the listener and this relay: nothing below touches either.
    return win::GuardHResult([&] {
      const HRESULT answer = Deliver(event, CEventArguments(*parameters));
      if (result) {
        V_VT(result) = VT_I4;
        V_I4(result) = answer;
      }
      return S_OK;
    });
  }

 private:
  void* FindInterface(REFIID iid) override {
    return CComObject::FindInterface(iid == __uuidof(IDispatch) ? __uuidof(Isite_events) : iid);
  }

  HRESULT Deliver(DISPID event, const CEventArguments& arguments) const {
    if (!m_listener) return S_OK;
    switch (event) {
      case vistrel::kEventMessage:
        return m_listener->OnSiteEvent(arguments.Number(0), arguments.Number(1), arguments.Number(2),
                                       arguments.Element(3));
      case vistrel::kEventStateChange:
        return m_listener->OnSiteStateEvent({arguments.Number(0), arguments.Number(1)}, arguments.Element(2));
      default:
        return S_OK;
    }
  }

  CSiteEventSink* m_listener;
};

CSiteEventSink::CSiteEventSink() : m_relay(win::MakeCom<CRelay>(*this)) {}

CSiteEventSink::~CSiteEventSink() {
  StopListening();
}

Isite_events* CSiteEventSink::EventInterface() const {
  return m_relay.Get();
}

void CSiteEventSink::StopListening() {
  m_relay->Disconnect();
}

void CSiteEventSink::GuardPresses(const CElement& button) const {
  // The guards of rows that a list has dropped go, so that a list that is built again keeps no more than it shows.
  std::erase_if(m_pressGuards, [](const auto& guard) { return !guard->IsInWindow(); });
  if (button) m_pressGuards.push_back(std::make_unique<CPressGuard>(button));
}

bool CSiteEventSink::IsRefusedPress(const CElement& sender) const {
  const auto guard = std::ranges::find_if(m_pressGuards, [&](const auto& each) { return each->Button() == sender; });
  return guard != m_pressGuards.end() && !(*guard)->Accepts();
}

HRESULT CSiteEventSink::OnSiteEvent(UINT message, WPARAM wParam, LPARAM lParam, const CElement& sender) {
  if (message == WM_COMMAND && HIWORD(wParam) == vistrel::kCommandClicked) {
    if (IsRefusedPress(sender)) return E_ABORT;
    return OnSiteCommand(LOWORD(wParam), sender);
  }
  if (message == WM_NOTIFY) return OnSiteNotify(wParam, lParam, sender);
  return S_OK;
}

}  // namespace tidex
