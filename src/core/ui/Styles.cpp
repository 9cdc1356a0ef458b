#include "core/ui/Styles.h"

#include "core/ui/SiteEngine.h"

namespace tidex {
namespace {

using vistrel::StyleKind;
using StyleSetter = HRESULT (STDMETHODCALLTYPE Isite::*)(IUnknown*);

const IID& InterfaceOf(StyleKind kind) {
  switch (kind) {
    case StyleKind::Button:
      return vistrel::kIidButtonStyle;
    case StyleKind::ComboList:
      return vistrel::kIidComboListStyle;
    case StyleKind::TextBox:
      return vistrel::kIidTextBoxStyle;
    case StyleKind::Skin:
      return vistrel::kIidSkinStyle;
    case StyleKind::Text:
      return vistrel::kIidTextStyle;
    case StyleKind::DropDown:
      return vistrel::kIidDropDownStyle;
  }
  return IID_NULL;
}

void ApplyStyle(StyleKind kind, const std::wstring& name, const CElement& element, StyleSetter setter) {
  if (!element) return;
  const ComPtr<Isite_style> style = CreateStyleObject(kind, name);
  if (!style) return;
  CheckSiteResult((element.Get()->*setter)(style.Get()));
  element.Redraw(kind == StyleKind::ComboList);
}

}  // namespace

ComPtr<Isite_style> CreateStyleObject(StyleKind kind, const std::wstring& name) {
  ComPtr<Isite_style> style;
  if (const auto factory = GetStyleFactory(GetSiteEngine().Get())) {
    factory->CreateStyle(InterfaceOf(kind), kind, _bstr_t(name.c_str()),
                         reinterpret_cast<void**>(style.GetAddressOf()));
  }
  return style;
}

void SetSkinStyle(const std::wstring& name, const CElement& element) {
  ApplyStyle(StyleKind::Skin, name, element, &Isite::SetSkinStyle);
}

void SetTextStyle(const std::wstring& name, const CElement& element) {
  ApplyStyle(StyleKind::Text, name, element, &Isite::SetTextStyle);
}

void SetKind7Style(const std::wstring& name, const CElement& element) {
  ApplyStyle(StyleKind::TextBox, name, element, &Isite::SetTextBoxStyle);
}

void SetButtonStyle(const std::wstring& name, const CElement& element) {
  ApplyStyle(StyleKind::Button, name, element, &Isite::SetButtonStyle);
}

void SetComboListStyle(const std::wstring& name, const CElement& element) {
  ApplyStyle(StyleKind::ComboList, name, element, &Isite::SetComboListStyle);
}

}  // namespace tidex
