// The COM face of an element. It owns the element, and it can be aggregated by a control that draws itself. UI thread.
#pragma once

#include <ocidl.h>

#include <memory>

#include "vistrel/elements/Element.h"

namespace vistrel {

// Makes the element of a definition, with its children and without a parent.
ComPtr<CElement> CreateElement(const Definition& definition);
// Makes the site of a custom control and answers its own IUnknown, with a reference.
IUnknown* CreateAggregatedSite(IUnknown& outer);
// Null for null. Every Isite of the process is one of ours.
CElement* ElementOf(Isite* site);

class CSite final : public Isite, public Isite_attributes, public IConnectionPointContainer {
 public:
  CSite(const Definition& definition, IUnknown* outer);

  CElement& Element() const { return *m_element; }
  IUnknown& Inner() { return m_inner; }

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override { return m_identity.QueryInterface(iid, object); }
  STDMETHODIMP_(ULONG) AddRef() override { return m_identity.AddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return m_identity.Release(); }

  // Isite
  STDMETHODIMP GetKind(ElementKind* kind) override;
  STDMETHODIMP GetParent(Isite** parent) override;
  STDMETHODIMP GetStyle(DWORD* style) override;
  STDMETHODIMP GetFormat(DWORD* format) override;
  STDMETHODIMP GetText(BSTR* text) override;
  STDMETHODIMP GetTipText(BSTR* text) override;
  STDMETHODIMP GetFont(HFONT* font) override;
  STDMETHODIMP SetId(WORD id) override;
  STDMETHODIMP GetId(WORD* id) override;
  STDMETHODIMP HitTest(POINT point) override;
  STDMETHODIMP SetTipText(const wchar_t* text) override;
  STDMETHODIMP GetWindow(HWND* window) override;
  STDMETHODIMP GetFocusElement(Isite** element) override;
  STDMETHODIMP GetRect(RECT* rect) override;
  STDMETHODIMP SetRect(const RECT* rect, BOOL redraw) override;
  STDMETHODIMP TestShown() override;
  STDMETHODIMP SetFocusElement(Isite* element) override;
  STDMETHODIMP ResetHostPointer() override;
  STDMETHODIMP RefreshHost(BOOL erase) override;
  STDMETHODIMP GetHost(Isite** host) override;
  STDMETHODIMP ModifyStyle(DWORD add, DWORD remove) override;
  STDMETHODIMP SetCursor(HCURSOR cursor) override;
  STDMETHODIMP TestStyle(DWORD bits) override;
  STDMETHODIMP ModifyFormat(DWORD add, DWORD remove) override;
  STDMETHODIMP SetAutoWidth(BOOL on) override;
  STDMETHODIMP ModifyState(DWORD add, DWORD remove, BOOL redraw) override;
  STDMETHODIMP GetState(DWORD* state) override;
  STDMETHODIMP ResetState() override;
  STDMETHODIMP SetAnchors(DWORD anchors) override;
  STDMETHODIMP GetClickTarget(POINT point, Isite** element) override;
  STDMETHODIMP SendSiteMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  STDMETHODIMP GetCheck(SHORT* state) override;
  STDMETHODIMP GetLayout(Isite_layout** layout) override;
  STDMETHODIMP SetCheck(SHORT state) override;
  STDMETHODIMP GetIndex(LONG* index) override;
  STDMETHODIMP GetImage(ImageValue* image) override;
  STDMETHODIMP Redraw(BOOL erase) override;
  STDMETHODIMP SetImage(ImageValue image) override;
  STDMETHODIMP GetParentWindow(HWND* window) override;
  STDMETHODIMP SetImageFile(const wchar_t* path) override;
  STDMETHODIMP GetElement(Isite** element) override;
  STDMETHODIMP SetParent(Isite* parent) override;
  STDMETHODIMP GetAlpha(WORD* alpha) override;
  STDMETHODIMP SetAlpha(WORD alpha) override;
  STDMETHODIMP GetData(DWORD* data) override;
  STDMETHODIMP SetData(DWORD data) override;
  STDMETHODIMP GetLineCount(LONG* count) override;
  STDMETHODIMP GetLineAt(LONG index, Isite** line) override;
  STDMETHODIMP AppendLine(Isite* line) override;
  STDMETHODIMP RemoveLine(Isite* line) override;
  STDMETHODIMP GetScrollInfo(SCROLLINFO* info) override;
  STDMETHODIMP SetScrollPos(LONG position) override;
  STDMETHODIMP GetContentHeight(LONG* height) override;
  STDMETHODIMP ChangeContentHeight(LONG delta) override;
  STDMETHODIMP SetScrollBarMargin(LONG pixels) override;
  STDMETHODIMP SetText(const wchar_t* text) override;
  STDMETHODIMP GetChildAt(VARIANT index, Isite** child) override;
  STDMETHODIMP GetChildCount(LONG* count) override;
  STDMETHODIMP AppendChild(Isite* child) override;
  STDMETHODIMP RemoveChild(Isite* child) override;
  STDMETHODIMP RemoveAllChildren() override;
  STDMETHODIMP InsertChild(LONG index, Isite* child) override;
  STDMETHODIMP TestScrollable() override;
  STDMETHODIMP FindChild(WORD id, LONG search, Isite** child) override;
  STDMETHODIMP SetScrollHint(Isite* hint) override;
  STDMETHODIMP Relayout() override;
  STDMETHODIMP SetButtonStyle(IUnknown* style) override;
  STDMETHODIMP SetSkinStyle(IUnknown* style) override;
  STDMETHODIMP SetTextStyle(IUnknown* style) override;
  STDMETHODIMP ResetPointer() override;
  STDMETHODIMP GetScrollBar(Isite** bar) override;
  STDMETHODIMP SetComboListStyle(IUnknown* style) override;
  STDMETHODIMP SetAnimating(BOOL animating) override;
  STDMETHODIMP EnsureVisible(Isite* row) override;
  STDMETHODIMP SetFocus() override;
  STDMETHODIMP SetTextBoxStyle(IUnknown* style) override;

  // Isite_attributes
  STDMETHODIMP GetAttribute(LONG number, void* value, ULONG size) override;
  STDMETHODIMP SetAttribute(LONG number, LONG value) override { return SetPairAttribute(number, value, 0); }
  STDMETHODIMP SetTextAttribute(LONG, const wchar_t*) override { return S_OK; }
  STDMETHODIMP SetPairAttribute(LONG number, LONG first, LONG second) override;
  STDMETHODIMP SetScrollOptions(LONG, LONG, LONG, LONG, LONG) override { return S_OK; }

  // IConnectionPointContainer
  STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

 private:
  // The site's own reference count and interfaces, which only an outer object sees.
  class CInner : public IUnknown {
   public:
    explicit CInner(CSite& site) : m_site(site) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
    [[gnu::noinline]] STDMETHODIMP_(ULONG) Release() override;

   private:
    CSite& m_site;
    ULONG m_references = 0;
  };

  void* FindInterface(REFIID iid);

  CInner m_inner{*this};
  IUnknown& m_identity;
  const std::unique_ptr<CElement> m_element;
};

}  // namespace vistrel
