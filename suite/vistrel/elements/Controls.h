// The elements that show a text and may be clicked: labels and links, buttons, boxes and tabs. UI thread.
#pragma once

#include "vistrel/elements/Element.h"

namespace vistrel {

class CLabel : public CElementWith<Isite_text, Isite_button, Isite_tabitem> {
 public:
  using CElementWith::CElementWith;

  ElementKind Kind() const override { return ElementKind::Text; }
  void* FindInterface(REFIID iid) override;
  bool IsTabStop() const override { return IsClickTarget() && (Kind() != ElementKind::Text || TextStyle().handCursor); }
  bool OnKey(UINT message, WPARAM key, LPARAM) override;

  STDMETHODIMP SetAutoWidth(BOOL on) override;
  STDMETHODIMP SetCursor(HCURSOR cursor) override;
  STDMETHODIMP GetIndex(LONG* index) override { return Site().GetIndex(index); }
  STDMETHODIMP SetSelected(BOOL selected) override;

 protected:
  bool StopsMouse() const override { return false; }
};

class CButton : public CLabel {
 public:
  using CLabel::CLabel;

  ElementKind Kind() const override { return ElementKind::Button; }

 protected:
  bool StopsMouse() const override { return true; }
};

// Also the radio button.
class CCheckBox : public CButton {
 public:
  using CButton::CButton;

  void OnClick() override;

 protected:
  bool TakesClicks() const override { return true; }
  void PaintContent(CCanvas& canvas, const RECT& bounds) override;
  LONG TextIndent() const override;
};

class CTab : public CLabel {
 public:
  using CLabel::CLabel;

  ElementKind Kind() const override { return ElementKind::Tab; }
  void OnClick() override;
  STDMETHODIMP SetSelected(BOOL selected) override;
};

}  // namespace vistrel
