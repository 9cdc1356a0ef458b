// The scrolling list and tree, their scroll bar and their header. UI thread.
#pragma once

#include <optional>

#include "vistrel/elements/Element.h"

namespace vistrel {

class CList : public CElementWith<Isite_list> {
 public:
  CList(Isite& site, const Definition& definition);

  // The nearest list that is or holds the element.
  static CList* Around(CElement* element);

  ElementKind Kind() const override { return ElementKind::List; }
  void ChangeAttribute(LONG number, LONG value, LONG) override;
  void ChangeBarMargin(LONG pixels) { m_barMargin = pixels; }
  void ChangeScrollHint(CElement* hint);
  bool IsScrollable() { return ContentHeight() > Size().cy; }

  void OnPress(POINT point) override;
  void OnDrag(POINT point) override;
  void OnClick() override {}
  bool OnKey(UINT message, WPARAM key, LPARAM) override;
  LRESULT OnSiteMessage(UINT message, WPARAM wParam, LPARAM) override;
  void OnWheel(int delta);
  void OnPointerRests(CElement& descendant);
  // False when a sink refused.
  bool Notify(CElement& row, UINT code, UINT kind);

  STDMETHODIMP SetHeader(Isite* header) override { return header ? S_OK : E_POINTER; }
  STDMETHODIMP TakeWheel() override { return Site().SetFocus(); }
  STDMETHODIMP SetSortCallback(Isite_sort* callback) override;
  STDMETHODIMP Sort() override;

 protected:
  bool TakesClicks() const override { return true; }
  bool HasOverlayAt(POINT point, const RECT& bounds) override;
  void PaintOverlay(CCanvas& canvas, const RECT& bounds) override;
  void OnChildClicked(CElement& row) override;
  void OnChildFolded(CElement& row) override;

 private:
  bool ShowsBar() { return m_barAlpha > 0 && IsScrollable(); }
  RECT TrackOf(const RECT& bounds) const;
  RECT ThumbOf(const RECT& bounds);
  void Scroll(int request, LONG amount);
  void UpdateScrollHint();

  Isite_sort* m_sortCallback = nullptr;
  ComPtr<CElement> m_scrollHint;
  LONG m_barAlpha = kOpaque;
  LONG m_barMargin;
  std::optional<LONG> m_thumbGrip;  // how far below the thumb's top it was grabbed
};

// Stands for the bar that a list draws itself.
class CScrollBar : public CElement {
 public:
  using CElement::CElement;

  static ComPtr<CElement> Of(CList& list);

  ElementKind Kind() const override { return ElementKind::ScrollBar; }
  CElement& Scrolled() override { return *m_list.Get(); }
  LRESULT OnSiteMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    return m_list->OnSiteMessage(message, wParam, lParam);
  }

 private:
  ComPtr<CElement> m_list;
};

class CHeader : public CElementWith<Isite_header> {
 public:
  using CElementWith::CElementWith;

  ElementKind Kind() const override { return ElementKind::Header; }

  STDMETHODIMP InsertColumn(LONG index, Isite* column) override;
  STDMETHODIMP SetMinColumnWidth(LONG) override { return S_OK; }
  STDMETHODIMP SetDividerWidth(LONG pixels) override;

 protected:
  void PaintContent(CCanvas& canvas, const RECT& bounds) override;
  void PaintOverlay(CCanvas& canvas, const RECT& bounds) override;

 private:
  // A header whose cells come from the page file takes its image as the background.
  bool m_hasColumns = false;
  std::optional<LONG> m_dividerWidth;
};

}  // namespace vistrel
