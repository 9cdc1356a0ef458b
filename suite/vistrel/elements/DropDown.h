// A field that opens a pop-up below itself. UI thread.
#pragma once

#include "vistrel/elements/Element.h"
#include "vistrel/window/Popup.h"

namespace vistrel {

class CDropDown : public CElementWith<Isite_dropdown> {
 public:
  using CElementWith::CElementWith;

  void Build() override;
  ElementKind Kind() const override { return ElementKind::DropDown; }
  std::wstring Text() override { return m_label->Text(); }
  void ChangeText(std::wstring text) override { m_label->ChangeText(std::move(text)); }
  void ChangeAttribute(LONG number, LONG x, LONG y) override;

  bool IsTabStop() const override { return true; }
  void OnClick() override { ShowDropDown(!m_popup.IsShown()); }
  bool OnKey(UINT message, WPARAM key, LPARAM) override;
  void OnFocusChanged(bool focused) override;

  STDMETHODIMP GetTextBox(Isite** text) override { return m_label->Site().GetElement(text); }
  STDMETHODIMP GetDropWindow(HWND* window) override;
  STDMETHODIMP GetDropContainer(Isite** container) override;
  STDMETHODIMP SetDropStyle(IUnknown* style) override;
  STDMETHODIMP ShowDropDown(BOOL show) override;

 protected:
  bool TakesClicks() const override { return true; }
  void PaintContent(CCanvas& canvas, const RECT& bounds) override;

 private:
  bool EnsurePopup();

  ComPtr<CElement> m_label;
  CPopup m_popup;
  POINT m_dropOffset{};
};

}  // namespace vistrel
