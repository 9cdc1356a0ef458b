// An editable line: a windowless rich edit control inside the element's skin. UI thread.
#pragma once

#include "vistrel/elements/Element.h"
#include "vistrel/elements/TextHost.h"

namespace vistrel {

class CTextBox : public CElementWith<Isite_textbox> {
 public:
  using CElementWith::CElementWith;
  ~CTextBox() override;

  void Build() override;
  ElementKind Kind() const override { return ElementKind::TextBox; }
  std::wstring Text() override;
  void ChangeText(std::wstring text) override;

  bool IsTabStop() const override { return true; }
  void OnPress(POINT point) override;
  void OnDrag(POINT point) override;
  void OnClick() override {}
  bool OnKey(UINT message, WPARAM key, LPARAM details) override;
  void OnFocusChanged(bool focused) override;
  LRESULT OnSiteMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  STDMETHODIMP ModifyEditStyle(DWORD add, DWORD remove) override;
  STDMETHODIMP SetRichText(BOOL rich) override;
  STDMETHODIMP GetFormatRect(RECT* rect) override;
  STDMETHODIMP SetFormatRect(const RECT* rect) override;
  STDMETHODIMP GetDocument(ITextDocument** document) override;

  // For the host.
  RECT TextArea();
  Color TextColor() const { return TextStyle().color.For(CurrentLook()); }
  Color BackColor() const { return Skin().fill.For(CurrentLook()); }
  DWORD PropertyBits() const;
  void OnEdited();

 protected:
  bool TakesClicks() const override { return true; }
  void PaintContent(CCanvas& canvas, const RECT& bounds) override;

 private:
  RECT FormatRect();
  void PropertiesChanged();
  int CharacterAt(POINT point);

  ComPtr<CTextHost> m_host;
  ComPtr<ITextServices> m_services;  // null when the system has no rich edit control
  DWORD m_editStyle = 0;
  bool m_richText = false;
  std::optional<RECT> m_insets;  // in place of the skin's padding
  int m_dragStart = 0;
  // The control must not be entered again from its own notification, so that waits until it has returned.
  bool m_insideControl = false;
  bool m_edited = false;
};

}  // namespace vistrel
