#include "vistrel/com/SiteParts.h"

#include <olectl.h>

#include <algorithm>

#include "vistrel/com/OutValues.h"
#include "vistrel/theme/Theme.h"

namespace vistrel {
namespace {

// A definition is parsed once; its text only points at it, which keeps cloning cheap.
constexpr std::wstring_view kDefinitionPrefix = L"definition:";

class CConnectionPoint : public win::CComObject<IConnectionPoint> {
 public:
  explicit CConnectionPoint(CElement& element) : m_element(&element) {}

  STDMETHODIMP GetConnectionInterface(IID* iid) override { return Answer(iid, __uuidof(Isite_events)); }
  STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override {
    return AnswerObject(container, m_element->Site().As<IConnectionPointContainer>().Get());
  }
  STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

  STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override {
    if (!sink || !cookie) return E_POINTER;
    ComPtr<IDispatch> events = win::QueryAs<Isite_events>(sink).Get();
    if (!events) events = win::QueryAs<IDispatch>(sink);
    *cookie = events ? m_element->Events().Connect(*events.Get()) : 0;
    return events ? S_OK : CONNECT_E_CANNOTCONNECT;
  }

  STDMETHODIMP Unadvise(DWORD cookie) override {
    return m_element->Events().Disconnect(cookie) ? S_OK : CONNECT_E_NOCONNECTION;
  }

 private:
  ComPtr<CElement> m_element;
};

class CLayoutObject : public win::CComObject<Isite_layout> {
 public:
  explicit CLayoutObject(const Definition& definition) : m_definition(definition) {}

  STDMETHODIMP GetDefinition(BSTR* text) override {
    return AnswerText(text, std::wstring(kDefinitionPrefix) + std::to_wstring(m_definition.value));
  }

 private:
  const Definition& m_definition;
};

class CStyleObject : public win::CComObject<Isite_style> {
 public:
  explicit CStyleObject(const Style& style) : m_style(style) {}

  STDMETHODIMP GetValue(DWORD* value) override { return Answer(value, m_style.value); }

 protected:
  void* FindInterface(REFIID iid) override {
    static constexpr IID kKinds[] = {kIidButtonStyle, kIidComboListStyle, kIidTextBoxStyle,
                                     kIidSkinStyle,   kIidTextStyle,      kIidDropDownStyle};
    const bool isKind = std::ranges::any_of(kKinds, [&](const IID& kind) { return kind == iid; });
    return isKind ? static_cast<Isite_style*>(this) : CComObject::FindInterface(iid);
  }

 private:
  const Style& m_style;
};

}  // namespace

ComPtr<IConnectionPoint> CreateConnectionPoint(CElement& element) {
  return new CConnectionPoint(element);
}

ComPtr<Isite_layout> CreateLayoutObject(const Definition& definition) {
  return new CLayoutObject(definition);
}

const Definition* DefinitionOfText(std::wstring_view text) {
  if (!text.starts_with(kDefinitionPrefix)) return nullptr;
  return CTheme::Instance().DefinitionOf(win::ToInt(text.substr(kDefinitionPrefix.size())));
}

ComPtr<Isite_style> CreateStyleObject(const Style& style) {
  return new CStyleObject(style);
}

const Style* StyleOf(IUnknown* object) {
  DWORD value = 0;
  if (const auto style = win::QueryAs<Isite_style>(object)) style->GetValue(&value);
  return CTheme::Instance().StyleOf(value);
}

}  // namespace vistrel
