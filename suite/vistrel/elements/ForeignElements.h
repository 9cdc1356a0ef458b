// Elements whose content is somebody else's: a control that draws itself, and a native child window. UI thread.
#pragma once

#include "vistrel/elements/Element.h"

namespace vistrel {

class CCustomElement : public CElement {
 public:
  using CElement::CElement;

  ElementKind Kind() const override { return ElementKind::Custom; }

 protected:
  bool TakesClicks() const override { return true; }
  void PaintContent(CCanvas& canvas, const RECT& bounds) override;
  void OnAttached() override;
  void OnStyleBitsChanged(DWORD added, DWORD removed) override;
  void OnStateBitsChanged(DWORD added, DWORD removed) override;
};

class CWindowHost : public CElementWith<Isite_windowhost> {
 public:
  using CElementWith::CElementWith;

  ElementKind Kind() const override { return ElementKind::WindowHost; }
  void OnWindowChanged() override;
  STDMETHODIMP AttachWindow(HWND window) override;

 protected:
  void OnAttached() override;

 private:
  HWND m_hosted = nullptr;
  RECT m_placed{};  // empty while the window is hidden
};

}  // namespace vistrel
