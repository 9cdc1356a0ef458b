// `Isite`, one element of the UI engine's tree, and the events that it sends. UI thread only.
//
// Rectangles are in the client coordinates of the element's window; children move with their parent. Every change
// repaints by itself. A parent holds a reference to each child. Texts may be BSTRs or plain wide strings.
//
// The numbers in the comments are table slots. Some slots mean different operations for different element kinds;
// those are kept on the kinds' own interfaces (VistrelKinds.h), and `Isite` offers the common ones once more:
//   60 automatic width (Isite_text, here 27)    63 selection (Isite_tabitem)
//   68 cursor (Isite_button, here 24)           74 picture (Isite_picture, here 40), column (Isite_header)
//   77 column width (Isite_header)              89 wheel (Isite_list)
// The one operation that cannot keep its slot is the button style: 69, not 68.
#pragma once

#include <windows.h>

#include <oaidl.h>
#include <oleauto.h>
#include <suite/ReservedSlots.h>
#include <suite/VistrelTypes.h>
#include <wrl/client.h>

#include <string>

// A named style of the theme. Besides its own id it answers the interface id of every style kind.
struct Isite_style : IUnknown {
  // Names the style within the process; see Isite_stylefactory::GetStyleByValue.
  virtual HRESULT STDMETHODCALLTYPE GetValue(DWORD* value) = 0;
};
__CRT_UUID_DECL(Isite_style, 0x5C1B7E20, 0x6A41, 0x4D0B, 0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x10)

// Where an element came from.
struct Isite_layout : suite::ReservedSlots<IUnknown, 3, 18> {
  // The text from which Isite_engine::CreateSite makes a copy as the page file defines it, children and ids included.
  virtual HRESULT STDMETHODCALLTYPE GetDefinition(BSTR* text) = 0;  // 19
};
__CRT_UUID_DECL(Isite_layout, 0x5C1B7E20, 0x6A41, 0x4D0B, 0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x11)

// Numbered settings; every element offers them.
struct Isite_attributes : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetAttribute(LONG number, void* value, ULONG size) = 0;  // 3
  virtual HRESULT STDMETHODCALLTYPE SetAttribute(LONG number, LONG value) = 0;               // 4
  virtual HRESULT STDMETHODCALLTYPE SetTextAttribute(LONG number, const wchar_t* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetPairAttribute(LONG number, LONG first, LONG second) = 0;
  SUITE_RESERVED_SLOT(7)
  SUITE_RESERVED_SLOT(8)
  // A hint on how a list's scroll bar behaves.
  virtual HRESULT STDMETHODCALLTYPE SetScrollOptions(LONG bar, LONG enabled, LONG, LONG, LONG) = 0;  // 9
};
__CRT_UUID_DECL(Isite_attributes, 0xBCFCD9C0, 0x660A, 0x4190, 0x82, 0x37, 0xC6, 0x7C, 0x94, 0x7D, 0x11, 0x28)

// The dispatch interface of every element's connection point (IConnectionPointContainer). Numbers are VT_UI4, the
// sender is VT_UNKNOWN (its Isite*), and the result is VT_I4: E_ABORT refuses the engine's default action.
//
// kEventMessage (message, wParam, lParam, sender):
//   WM_COMMAND   a click; a check box has toggled by then. It goes to one element only: the one under the pointer
//                or, when that has no sink, its nearest ancestor with one.
//   WM_NOTIFY    see the notice codes; from a text box, with EN_CHANGE in the high word of wParam.
//   WM_KEYDOWN   to the focus element.
//   WM_SETFOCUS  to the old and the new focus element; lParam is the new one's Isite*, or null.
//   WM_MOUSEWHEEL  with the window's wParam and lParam, to every sink connected in the window, once each, before the
//                list under the pointer scrolls; the sender is an element that the sink listens to. So a page that
//                the host's window shows hears the wheel as its message map would.
// kEventStateChange (bits gained, bits lost, sender).
//
// A sink may remove elements, run a modal loop or destroy the window. Connections end with the window.
struct Isite_events : IDispatch {};
__CRT_UUID_DECL(Isite_events, 0x186A8A2B, 0x8AA1, 0x4243, 0xA4, 0xEC, 0xD6, 0x08, 0x1C, 0x0B, 0xFC, 0x67)

struct Isite : IUnknown {
  using Ptr = Microsoft::WRL::ComPtr<Isite>;

  virtual HRESULT STDMETHODCALLTYPE GetKind(vistrel::ElementKind* kind) = 0;  // 3
  virtual HRESULT STDMETHODCALLTYPE GetParent(Isite** parent) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetStyle(DWORD* style) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFormat(DWORD* format) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetText(BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetTipText(BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFont(HFONT* font) = 0;  // the engine keeps owning it
  virtual HRESULT STDMETHODCALLTYPE SetId(WORD id) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetId(WORD* id) = 0;  // 11
  // S_OK when the element is shown and holds the point, else S_FALSE.
  virtual HRESULT STDMETHODCALLTYPE HitTest(POINT point) = 0;
  // Shown when the pointer rests on the element, or at once by posting WM_MOUSEHOVER to its window.
  virtual HRESULT STDMETHODCALLTYPE SetTipText(const wchar_t* text) = 0;  // 13
  virtual HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) = 0;          // 14; null outside a window
  virtual HRESULT STDMETHODCALLTYPE GetFocusElement(Isite** element) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetRect(RECT* rect) = 0;                     // 16
  virtual HRESULT STDMETHODCALLTYPE SetRect(const RECT* rect, BOOL redraw) = 0;  // 17
  // S_OK when the element and all its ancestors are visible and no closed row hides it, else S_FALSE.
  virtual HRESULT STDMETHODCALLTYPE TestShown() = 0;
  virtual HRESULT STDMETHODCALLTYPE SetFocusElement(Isite* element) = 0;  // 19; null clears the window's focus
  // Ends the hover and the press of whichever element of the window has them.
  virtual HRESULT STDMETHODCALLTYPE ResetHostPointer() = 0;
  // Repaints the whole window.
  virtual HRESULT STDMETHODCALLTYPE RefreshHost(BOOL erase) = 0;
  // The host object is the topmost element of the tree. Its operations work on every element.
  virtual HRESULT STDMETHODCALLTYPE GetHost(Isite** host) = 0;                 // 22
  virtual HRESULT STDMETHODCALLTYPE ModifyStyle(DWORD add, DWORD remove) = 0;  // 23
  virtual HRESULT STDMETHODCALLTYPE SetCursor(HCURSOR cursor) = 0;
  virtual HRESULT STDMETHODCALLTYPE TestStyle(DWORD bits) = 0;                  // 25; S_OK when all are set
  virtual HRESULT STDMETHODCALLTYPE ModifyFormat(DWORD add, DWORD remove) = 0;  // 26
  // While on, the width follows the text.
  virtual HRESULT STDMETHODCALLTYPE SetAutoWidth(BOOL on) = 0;
  virtual HRESULT STDMETHODCALLTYPE ModifyState(DWORD add, DWORD remove, BOOL redraw) = 0;  // 28
  virtual HRESULT STDMETHODCALLTYPE GetState(DWORD* state) = 0;                             // 29
  // Back to the normal look: neither hovered, pressed nor dimmed.
  virtual HRESULT STDMETHODCALLTYPE ResetState() = 0;
  virtual HRESULT STDMETHODCALLTYPE SetAnchors(DWORD anchors) = 0;  // 31
  // The element of this window that a click at the point would reach, or null.
  virtual HRESULT STDMETHODCALLTYPE GetClickTarget(POINT point, Isite** element) = 0;
  // Lists and their scroll bars take WM_VSCROLL, text boxes the EM_ messages.
  virtual HRESULT STDMETHODCALLTYPE SendSiteMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                                    LRESULT* result) = 0;  // 33
  virtual HRESULT STDMETHODCALLTYPE GetCheck(SHORT* state) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetLayout(Isite_layout** layout) = 0;  // 35
  virtual HRESULT STDMETHODCALLTYPE SetCheck(SHORT state) = 0;             // sends no command
  virtual HRESULT STDMETHODCALLTYPE GetIndex(LONG* index) = 0;             // 37; -1 without a parent
  virtual HRESULT STDMETHODCALLTYPE GetImage(vistrel::ImageValue* image) = 0;
  virtual HRESULT STDMETHODCALLTYPE Redraw(BOOL erase) = 0;  // 39
  // A picture's content, the face of a button or box, or the background of anything else.
  virtual HRESULT STDMETHODCALLTYPE SetImage(vistrel::ImageValue image) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetParentWindow(HWND* window) = 0;  // 41
  virtual HRESULT STDMETHODCALLTYPE SetImageFile(const wchar_t* path) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetElement(Isite** element) = 0;  // 43; the element behind a host object
  // Makes a fresh copy the last child of `parent`, placed as its definition says.
  virtual HRESULT STDMETHODCALLTYPE SetParent(Isite* parent) = 0;  // 44
  virtual HRESULT STDMETHODCALLTYPE GetAlpha(WORD* alpha) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetAlpha(WORD alpha) = 0;  // fades the children too
  virtual HRESULT STDMETHODCALLTYPE GetData(DWORD* data) = 0;  // 47
  virtual HRESULT STDMETHODCALLTYPE SetData(DWORD data) = 0;   // 48

  // The lines of a tree row hang below it while it has kStateOpen. They are not among its children and not part of
  // its rectangle, but the row is their parent and a nested search finds them.
  virtual HRESULT STDMETHODCALLTYPE GetLineCount(LONG* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetLineAt(LONG index, Isite** line) = 0;
  virtual HRESULT STDMETHODCALLTYPE AppendLine(Isite* line) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveLine(Isite* line) = 0;

  virtual HRESULT STDMETHODCALLTYPE GetScrollInfo(SCROLLINFO* info) = 0;  // vertical, in pixels
  virtual HRESULT STDMETHODCALLTYPE SetScrollPos(LONG position) = 0;      // clamped to the content
  virtual HRESULT STDMETHODCALLTYPE GetContentHeight(LONG* height) = 0;
  // Announces that the content grew or shrank. An engine that measures the rows itself only lays them out again.
  virtual HRESULT STDMETHODCALLTYPE ChangeContentHeight(LONG delta) = 0;
  // The gap between a list's scroll bar and its edges.
  virtual HRESULT STDMETHODCALLTYPE SetScrollBarMargin(LONG pixels) = 0;

  virtual HRESULT STDMETHODCALLTYPE SetText(const wchar_t* text) = 0;              // 58; for a picture, its file's path
  virtual HRESULT STDMETHODCALLTYPE GetChildAt(VARIANT index, Isite** child) = 0;  // 59; VT_INT
  virtual HRESULT STDMETHODCALLTYPE GetChildCount(LONG* count) = 0;                // 60
  // Takes the child from its old parent. It keeps its place in the window unless the new parent arranges children.
  virtual HRESULT STDMETHODCALLTYPE AppendChild(Isite* child) = 0;  // 61
  virtual HRESULT STDMETHODCALLTYPE RemoveChild(Isite* child) = 0;  // 62; S_FALSE when it is no child
  virtual HRESULT STDMETHODCALLTYPE RemoveAllChildren() = 0;        // 63
  virtual HRESULT STDMETHODCALLTYPE InsertChild(LONG index, Isite* child) = 0;
  // S_OK when the content is taller than the element, else S_FALSE.
  virtual HRESULT STDMETHODCALLTYPE TestScrollable() = 0;
  // The nearest match wins. S_FALSE and null when there is none.
  virtual HRESULT STDMETHODCALLTYPE FindChild(WORD id, LONG search, Isite** child) = 0;  // 66
  // Gives a list an element to show while there is more to see below.
  virtual HRESULT STDMETHODCALLTYPE SetScrollHint(Isite* hint) = 0;
  virtual HRESULT STDMETHODCALLTYPE Relayout() = 0;                       // 68
  virtual HRESULT STDMETHODCALLTYPE SetButtonStyle(IUnknown* style) = 0;  // 69; a null style changes nothing
  SUITE_RESERVED_SLOT(70)
  virtual HRESULT STDMETHODCALLTYPE SetSkinStyle(IUnknown* style) = 0;  // 71
  SUITE_RESERVED_SLOT(72)
  virtual HRESULT STDMETHODCALLTYPE SetTextStyle(IUnknown* style) = 0;  // 73
  // Ends the hover and the press of anything inside this element.
  virtual HRESULT STDMETHODCALLTYPE ResetPointer() = 0;  // 74
  SUITE_RESERVED_SLOT(75)
  SUITE_RESERVED_SLOT(76)
  virtual HRESULT STDMETHODCALLTYPE GetScrollBar(Isite** bar) = 0;           // 77; null unless a list
  virtual HRESULT STDMETHODCALLTYPE SetComboListStyle(IUnknown* style) = 0;  // 78
  SUITE_RESERVED_SLOT(79)
  SUITE_RESERVED_SLOT(80)
  // While an element slides, nothing in it takes the mouse.
  virtual HRESULT STDMETHODCALLTYPE SetAnimating(BOOL animating) = 0;  // 81
  SUITE_RESERVED_SLOT(82)
  SUITE_RESERVED_SLOT(83)
  SUITE_RESERVED_SLOT(84)
  // Scrolls by the least amount that shows the descendant.
  virtual HRESULT STDMETHODCALLTYPE EnsureVisible(Isite* row) = 0;  // 85
  SUITE_RESERVED_SLOT(86)
  SUITE_RESERVED_SLOT(87)
  SUITE_RESERVED_SLOT(88)
  // The focus element gets the keys, and the wheel when the pointer is over no list.
  virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;  // 89
  SUITE_RESERVED_SLOT(90)
  SUITE_RESERVED_SLOT(91)
  SUITE_RESERVED_SLOT(92)
  SUITE_RESERVED_SLOT(93)
  SUITE_RESERVED_SLOT(94)
  SUITE_RESERVED_SLOT(95)
  SUITE_RESERVED_SLOT(96)
  SUITE_RESERVED_SLOT(97)
  SUITE_RESERVED_SLOT(98)
  SUITE_RESERVED_SLOT(99)
  SUITE_RESERVED_SLOT(100)
  virtual HRESULT STDMETHODCALLTYPE SetTextBoxStyle(IUnknown* style) = 0;  // 101

  // Shorthands for the operations above. They take no slots; a failure gives an empty value.
  template <class Interface>
  Microsoft::WRL::ComPtr<Interface> As();
  vistrel::ElementKind Kind() { return Read(&Isite::GetKind); }
  WORD Id() { return Read(&Isite::GetId); }
  RECT Rect() { return Read(&Isite::GetRect); }
  void Move(const RECT& rect) { SetRect(&rect, TRUE); }
  HWND Window() { return Read(&Isite::GetWindow); }
  HFONT Font() { return Read(&Isite::GetFont); }
  DWORD State() { return Read(&Isite::GetState); }
  DWORD Format() { return Read(&Isite::GetFormat); }
  SHORT Check() { return Read(&Isite::GetCheck); }
  WORD Alpha() { return Read(&Isite::GetAlpha); }
  vistrel::ImageValue Image() { return Read(&Isite::GetImage); }
  LONG Index() { return Read(&Isite::GetIndex); }
  LONG ChildCount() { return Read(&Isite::GetChildCount); }
  LONG LineCount() { return Read(&Isite::GetLineCount); }
  LONG ScrollPos() { return Read(&Isite::GetScrollInfo).nPos; }
  std::wstring Text() { return ReadText(&Isite::GetText); }
  std::wstring TipText() { return ReadText(&Isite::GetTipText); }
  bool IsVisible() { return TestStyle(vistrel::kStyleVisible) == S_OK; }
  bool IsDisabled() { return TestStyle(vistrel::kStyleDisabled) == S_OK; }
  bool IsShown() { return TestShown() == S_OK; }
  DWORD Data() { return Read(&Isite::GetData); }
  template <class T>
  T* DataAs() {
    return reinterpret_cast<T*>(Data());
  }
  void SetDataPointer(const void* pointer) { SetData(reinterpret_cast<DWORD>(pointer)); }
  Ptr Parent();
  Ptr Host();
  Ptr ChildAt(LONG index);
  Ptr LineAt(LONG index);
  Ptr Find(vistrel::ElementId id, LONG search = vistrel::kSearchNested);
  SIZE TextExtent();
  void SetAttribute(LONG number, LONG value);

 private:
  template <class T>
  T Read(HRESULT (STDMETHODCALLTYPE Isite::*getter)(T*)) {
    T value{};
    (this->*getter)(&value);
    return value;
  }
  std::wstring ReadText(HRESULT (STDMETHODCALLTYPE Isite::*getter)(BSTR*));
};
__CRT_UUID_DECL(Isite, 0xED5A6252, 0xF449, 0x45E9, 0x82, 0x5E, 0xC2, 0x7E, 0x98, 0xA2, 0x63, 0x59)

template <class Interface>
Microsoft::WRL::ComPtr<Interface> Isite::As() {
  Microsoft::WRL::ComPtr<Interface> result;
  QueryInterface(__uuidof(Interface), reinterpret_cast<void**>(result.GetAddressOf()));
  return result;
}

inline Isite::Ptr Isite::Parent() {
  Ptr parent;
  GetParent(parent.GetAddressOf());
  return parent;
}

inline Isite::Ptr Isite::Host() {
  Ptr host;
  GetHost(host.GetAddressOf());
  return host;
}

inline Isite::Ptr Isite::ChildAt(LONG index) {
  VARIANT position{};
  V_VT(&position) = VT_INT;
  V_INT(&position) = index;
  Ptr child;
  GetChildAt(position, child.GetAddressOf());
  return child;
}

inline Isite::Ptr Isite::LineAt(LONG index) {
  Ptr line;
  GetLineAt(index, line.GetAddressOf());
  return line;
}

inline Isite::Ptr Isite::Find(vistrel::ElementId id, LONG search) {
  Ptr child;
  FindChild(id.value, search, child.GetAddressOf());
  return child;
}

inline SIZE Isite::TextExtent() {
  SIZE extent{};
  if (const auto attributes = As<Isite_attributes>()) {
    attributes->GetAttribute(vistrel::kAttributeTextExtent, &extent, sizeof(extent));
  }
  return extent;
}

inline void Isite::SetAttribute(LONG number, LONG value) {
  if (const auto attributes = As<Isite_attributes>()) attributes->SetAttribute(number, value);
}

inline std::wstring Isite::ReadText(HRESULT (STDMETHODCALLTYPE Isite::*getter)(BSTR*)) {
  const BSTR text = Read(getter);
  std::wstring result(text ? text : L"", SysStringLen(text));
  SysFreeString(text);
  return result;
}
