#include "core/ui/ElementFactory.h"

#include "core/ui/SiteEngine.h"

namespace tidex {
namespace {

std::wstring DefinitionOf(const CElement& element) {
  ComPtr<Isite_layout> layout;
  BSTR definition = nullptr;
  element->GetLayout(layout.GetAddressOf());
  return layout && SUCCEEDED(layout->GetDefinition(&definition)) ? win::TakeBstr(definition) : std::wstring();
}

}  // namespace

CElement CloneElement(const CElement& source, REFCLSID elementClass) {
  const std::wstring definition = source ? DefinitionOf(source) : std::wstring();
  if (definition.empty()) return {};

  CElement clone = CreateElement(elementClass, definition);
  const CElement parent = source.Parent();
  if (clone && parent) CheckSiteResult(clone->SetParent(parent.Get()));
  return clone;
}

CElement CreateElement(REFCLSID elementClass, const std::wstring& definition) {
  ComPtr<Isite> element;
  if (const auto engine = GetSiteEngine()) {
    engine->CreateSite(elementClass, __uuidof(Isite), _bstr_t(definition.c_str()),
                       reinterpret_cast<void**>(element.GetAddressOf()));
  }
  return element;
}

}  // namespace tidex
