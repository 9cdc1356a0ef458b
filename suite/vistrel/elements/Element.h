// One node of the retained tree, and the plain frame. Its COM face, the site, owns it and holds its reference count.
// The definitions are spread by subject: Element.cpp (content and events), ElementTree.cpp (tree and geometry) and
// ElementView.cpp (painting and hit testing). UI thread.
#pragma once

#include <suite/VistrelKinds.h>

#include <optional>
#include <string>

#include "vistrel/draw/TextLayout.h"
#include "vistrel/elements/ChildList.h"
#include "vistrel/elements/EventSource.h"
#include "vistrel/theme/Definition.h"

namespace vistrel {

class CWindow;

class CElement {
 public:
  // A row keeps its lines apart from its children.
  enum class Slot { Child, Line };

  CElement(Isite& site, const Definition& definition);
  virtual ~CElement();
  CElement(const CElement&) = delete;
  CElement& operator=(const CElement&) = delete;

  // Finishes the construction: the definition's children and whatever needs the derived class.
  virtual void Build();

  // For ComPtr.
  ULONG AddRef() { return m_site.AddRef(); }
  ULONG Release() { return m_site.Release(); }

  Isite& Site() const { return m_site; }
  const Definition& Source() const { return m_definition; }
  virtual ElementKind Kind() const { return ElementKind::Frame; }
  // The kind's own interface for the id, without a reference, or null.
  virtual void* FindInterface(REFIID) { return nullptr; }

  // Tree.
  CElement* Parent() const { return m_parent; }
  CElement& Top();
  CWindow* Window() const;
  bool IsLine() const { return m_slot == Slot::Line; }
  bool Contains(const CElement* element) const;
  CChildList& Members(Slot slot) { return slot == Slot::Line ? m_lines : m_children; }
  size_t Index() { return m_parent->Members(m_slot).IndexOf(*this); }
  // The element keeps its place in the window. False when that would make a cycle.
  bool Adopt(CElement& element, Slot slot, size_t index = SIZE_MAX);
  // The element takes the place that its definition gives it.
  bool AdoptAsDefined(CElement& element);
  void Detach();
  void RemoveAllChildren();
  CElement* Find(WORD id, bool nested);
  void SetWindow(CWindow* window) { m_window = window; }

  // Calls `visit` for this element and all below it, parents first.
  template <class Visit>
  void ForEach(const Visit& visit) {
    visit(*this);
    for (const CChildList* list : {&m_children, &m_lines}) {
      for (const auto& member : list->Snapshot()) member->ForEach(visit);
    }
  }

  // Geometry, in window coordinates.
  RECT Bounds();
  // The part that the ancestors do not clip away.
  RECT VisibleBounds();
  void MoveTo(const RECT& bounds);
  SIZE Size() const;
  void FollowEdges(DWORD anchors);
  // The element whose scroll position this one shows.
  virtual CElement& Scrolled() { return *this; }
  LONG ContentHeight();
  LONG ScrollPosition();
  void ScrollTo(LONG position);
  void ScrollIntoView(CElement& descendant);
  void Invalidate();

  // Content.
  WORD Id() const { return m_id; }
  void ChangeId(WORD id) { m_id = id; }
  DWORD& UserValue() { return m_userValue; }
  std::wstring& Tip() { return m_tip; }
  virtual std::wstring Text() { return m_text; }
  virtual void ChangeText(std::wstring text);
  SIZE TextExtent();
  void FitWidthToText(bool on);
  const CImage* Image() const { return m_image; }
  void ChangeImage(const CImage* image);
  SHORT Check() const { return m_check; }
  void ChangeCheck(SHORT check);
  WORD Alpha() const { return m_alpha; }
  void ChangeAlpha(WORD alpha);
  HCURSOR Cursor() const;
  void ChangeCursor(HCURSOR cursor) { m_cursor = cursor; }
  const Style& TextStyle() const { return *m_textStyle; }
  void ChangeTextStyle(const Style& style);
  void ChangeSkin(const Style& style);
  virtual void ChangeAttribute(LONG /*number*/, LONG /*first*/, LONG /*second*/) {}

  // Style, state and format bits.
  DWORD StyleBits() const { return m_styleBits; }
  void ChangeStyleBits(DWORD add, DWORD remove);
  DWORD StateBits() const { return m_stateBits; }
  void ChangeStateBits(DWORD add, DWORD remove);
  void ChangeStateBitsSilently(DWORD add, DWORD remove);
  DWORD FormatBits() const { return m_formatBits; }
  void ChangeFormatBits(DWORD add, DWORD remove);
  void MarkAnimating(bool animating) { m_animating = animating; }
  bool IsVisible() const { return m_styleBits & kStyleVisible; }
  bool IsOpen() const { return m_stateBits & kStateOpen; }
  bool IsShown() const;
  bool AcceptsInput() const;

  // Events. Both answer false when a sink refused the default action.
  CEventSource& Events() { return m_events; }
  bool Send(UINT message, WPARAM wParam, LPARAM lParam);
  bool SendCommand(WORD code) { return Send(WM_COMMAND, MAKEWPARAM(m_id, code), 0); }

  // Painting and hit testing; `origin` is what the element's own rectangle is relative to.
  void Paint(CCanvas& canvas, POINT origin);
  CElement* ElementAt(POINT point, POINT origin);
  // Whether a click stops here instead of going on to the parent.
  bool IsClickTarget() const { return m_events.HasSinks() || TakesClicks(); }
  bool HasHoverLook() const;

  // Input, from the window.
  virtual bool IsTabStop() const { return false; }
  virtual void OnPress(POINT) {}
  virtual void OnDrag(POINT) {}
  virtual void OnClick();
  // A key or character for the focus element; false when it has no use for it.
  virtual bool OnKey(UINT /*message*/, WPARAM, LPARAM) { return false; }
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual LRESULT OnSiteMessage(UINT /*message*/, WPARAM, LPARAM) { return 0; }
  // For the elements that asked the window to keep them informed: something in it has moved, come or gone.
  virtual void OnWindowChanged() {}

 protected:
  const Style& Skin() const { return *m_skin; }
  Look CurrentLook() const;
  RECT Padded(const RECT& bounds) const;
  void PaintImage(CCanvas& canvas, const RECT& bounds, Frame frame, Fit fit) const;
  void PaintText(CCanvas& canvas, const RECT& rect) const;

  virtual bool TakesClicks() const;
  virtual bool StopsMouse() const;
  // Whether the element's own part, drawn over its children, lies at the point.
  virtual bool HasOverlayAt(POINT, const RECT& /*bounds*/) { return false; }
  virtual void PaintContent(CCanvas& canvas, const RECT& bounds);
  virtual void PaintOverlay(CCanvas&, const RECT& /*bounds*/) {}
  // The width that a picture beside the text needs.
  virtual LONG TextIndent() const { return 0; }
  virtual void OnAttached() {}
  virtual void OnStyleBitsChanged(DWORD /*added*/, DWORD /*removed*/) {}
  virtual void OnStateBitsChanged(DWORD /*added*/, DWORD /*removed*/) {}
  virtual void OnChildClicked(CElement&) {}
  virtual void OnChildFolded(CElement&) {}

 private:
  friend class CChildList;

  bool IsArrangedByParent() const;
  Arrangement ArrangementOf(Slot slot) const;
  // Moves to `start` of the parent's arrangement and answers the length taken.
  LONG TakePlace(const Arrangement& how, LONG start);
  POINT OriginOf(Slot slot, const RECT& bounds);
  void Attach(CElement& element, Slot slot, size_t index);
  void ChangeRect(const RECT& rect);
  void ApplyRect(const RECT& rect);
  void FollowParent(SIZE before, SIZE after);
  void ExtentChanged();
  CElement* FindBelow(WORD id, bool insideLists);
  void RefitWidth();
  void TakeFormatOf(const Style& style);
  bool LooksDisabled() const;
  // The element itself or the children that show its mood.
  bool ReactsToHover() const;
  bool HoldsPointer() const;
  std::pair<size_t, size_t> MembersBetween(Slot slot, LONG top, LONG bottom);
  void PaintMembers(CCanvas& canvas, Slot slot, const RECT& bounds);
  CElement* MemberAt(POINT point, Slot slot, const RECT& bounds);

  Isite& m_site;
  const Definition& m_definition;
  CEventSource m_events;

  CElement* m_parent = nullptr;
  CWindow* m_window = nullptr;  // only on the top element
  Slot m_slot = Slot::Child;
  size_t m_index = 0;  // a guess, which the parent's list checks
  CChildList m_children;
  CChildList m_lines;

  RECT m_rect;  // within the parent's scrolled content, or below the row
  Anchor m_horizontal;
  Anchor m_vertical;
  LONG m_scroll = 0;

  WORD m_id;
  DWORD m_userValue = 0;
  std::wstring m_text;
  mutable std::optional<CTextLayout> m_layout;  // of the text as last painted
  std::wstring m_tip;
  const Style* m_textStyle;
  const Style* m_skin;
  const CImage* m_image;
  HCURSOR m_cursor = nullptr;
  DWORD m_styleBits;
  DWORD m_stateBits = 0;
  DWORD m_formatBits = kFormatSingleLine;
  SHORT m_check;
  WORD m_alpha = kOpaque;
  bool m_autoWidth;
  bool m_animating = false;
};

// An element with the interfaces of its kind, which share the identity of its site.
template <class... Interfaces>
class CElementWith : public CElement, public Interfaces... {
 public:
  using CElement::CElement;

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override { return Site().QueryInterface(iid, object); }
  STDMETHODIMP_(ULONG) AddRef() override { return Site().AddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return Site().Release(); }

  void* FindInterface(REFIID iid) override {
    void* found = nullptr;
    static_cast<void>(((iid == __uuidof(Interfaces) && (found = static_cast<Interfaces*>(this))) || ...));
    return found;
  }
};

}  // namespace vistrel
