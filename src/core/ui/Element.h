// One element of the UI engine, held as a value. Like a pointer it may be empty, copies name the same element, and
// its constness says nothing about the element's. UI thread.
//
// An operation on an empty element throws a COM error (E_POINTER), and so does one that the engine fails. The searches
// are the exception, so that they can be chained. For elements that a theme may leave out see ElementHelpers.h.
#pragma once

#include <suite/Vistrel.h>

#include <string>
#include <vector>

#include "win/Com.h"

namespace tidex {

// Converts from the `enum class` that names a window's ids; As<Enum>() converts back.
using ElementId = vistrel::ElementId;

enum class BoxState : SHORT {
  Unchecked = vistrel::kUnchecked,
  Checked = vistrel::kChecked,
  Partly = vistrel::kPartlyChecked,
};

// Of a box that stands for `total` boxes of which `checked` are; unchecked when there is nothing to check.
inline BoxState CombinedBoxState(size_t checked, size_t total) {
  if (checked == 0) return BoxState::Unchecked;
  return checked == total ? BoxState::Checked : BoxState::Partly;
}

// Throws every failure but E_NOINTERFACE, with which the engine says that an element has no such thing.
void CheckSiteResult(HRESULT result);

class CElement {
 public:
  CElement() = default;
  CElement(Isite* site) : m_site(site) {}
  CElement(ComPtr<Isite> site) : m_site(std::move(site)) {}
  // The element that the object is; empty for null and for an object that is none.
  static CElement From(IUnknown* object);
  // For the parameters of events, which carry an element as a number.
  static CElement FromParam(UINT_PTR parameter) { return From(reinterpret_cast<IUnknown*>(parameter)); }

  explicit operator bool() const { return Get() != nullptr; }
  // COM identity.
  bool operator==(const CElement& other) const;
  Isite* Get() const { return m_site.Get(); }
  // For the operations that have no method here.
  Isite* operator->() const;
  // One of the interfaces of VistrelKinds.h; null when the element is empty or of another kind.
  template <class Interface>
  ComPtr<Interface> As() const {
    return win::QueryAs<Interface>(Get());
  }

  ElementId Id() const;
  void SetId(ElementId id) const;
  vistrel::ElementKind Kind() const;
  HWND Window() const;

  // Searches at any depth, and among the direct children. Empty when there is no match or this element is empty.
  CElement Find(ElementId id) const;
  CElement FindDirect(ElementId id) const;
  // As Find, but throws when there is no match.
  CElement Require(ElementId id) const;

  CElement Parent() const;
  // The topmost element of the tree.
  CElement Host() const;
  int Index() const;
  int ChildCount() const;
  // Empty out of range.
  CElement ChildAt(int index) const;
  // A snapshot, so the loop may change the tree.
  std::vector<CElement> Children() const;
  void Append(const CElement& child) const;
  void Insert(int index, const CElement& child) const;
  void Remove(const CElement& child) const;
  void RemoveAll() const;
  void Relayout() const;

  // The lines that hang below an open row of a tree.
  std::vector<CElement> Lines() const;
  void AppendLine(const CElement& line) const;
  void RemoveLine(const CElement& line) const;

  // In the client coordinates of the element's window.
  RECT Rect() const;
  void SetRect(const RECT& rect, bool redraw = true) const;
  bool HitTest(POINT point) const;
  void Redraw(bool erase = true) const;

  void ModifyStyle(DWORD add, DWORD remove) const;
  void Show(bool visible = true) const;
  void Hide() const { Show(false); }
  // The element's own style; an ancestor may still hide it.
  bool IsVisible() const;
  void SetDisabled(bool disabled) const;
  bool IsDisabled() const;
  void ModifyFormat(DWORD add, DWORD remove = 0) const;
  void ModifyState(DWORD add, DWORD remove) const;
  bool HasState(DWORD bits) const;
  // For an element whose click takes the pointer away before the engine sees it leave.
  void ClearHover() const { ModifyState(0, vistrel::kStateHover); }
  int Alpha() const;
  void SetAlpha(int alpha) const;

  std::wstring Text() const;
  void SetText(const std::wstring& text) const;
  void SetTipText(const std::wstring& text) const;
  void SetAutoWidth(bool on = true) const;
  // The room that the text needs on one line.
  SIZE TextExtent() const;
  HFONT Font() const;

  void SetImage(vistrel::ImageValue image) const;
  void SetImageFile(const std::wstring& path) const;
  void SetHandCursor() const;

  // Setting the state sends no command.
  BoxState Check() const;
  void SetCheck(BoxState state) const;
  bool IsChecked() const { return Check() == BoxState::Checked; }
  void SetChecked(bool checked) const { SetCheck(checked ? BoxState::Checked : BoxState::Unchecked); }
  // Nothing happens to an element of a kind that cannot be selected.
  void SetSelected(bool selected) const;

  void SetFocus() const;
  // Gives the focus of this element's window to `element`; an empty one clears it.
  void SetFocusElement(const CElement& element) const;

  int ScrollPos() const;
  void SetScrollPos(int position) const;
  void EnsureVisible(const CElement& row) const;
  // Makes a list the one that the wheel scrolls; nothing for the other kinds.
  void TakeWheel() const;

  void SetAttribute(LONG number, LONG value) const;
  void SetTextAttribute(LONG number, const std::wstring& value) const;

  // The 32-bit value that the element keeps for its owner. A pointer kept there holds no reference.
  DWORD Data() const;
  void SetData(DWORD data) const;
  template <class T>
  T* UserValue() const {
    return reinterpret_cast<T*>(Data());
  }
  void SetUserValue(const void* pointer) const { SetData(reinterpret_cast<DWORD>(pointer)); }

 private:
  Isite& Site() const { return *operator->(); }

  ComPtr<Isite> m_site;
};

}  // namespace tidex
