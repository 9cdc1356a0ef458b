// What only some kinds of element can do: `element->As<Isite_picture>()` is null for the other kinds. UI thread only.
#pragma once

#include <suite/VistrelSite.h>

// Texts, buttons and tabs.
struct Isite_text : suite::ReservedSlots<IUnknown, 3, 59> {
  virtual HRESULT STDMETHODCALLTYPE SetAutoWidth(BOOL on) = 0;  // 60
};
__CRT_UUID_DECL(Isite_text, 0x5C1B7E20, 0x6A41, 0x4D0B, 0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x12)

// Buttons, check boxes, radio buttons and tabs.
struct Isite_button : suite::ReservedSlots<IUnknown, 3, 67> {
  virtual HRESULT STDMETHODCALLTYPE SetCursor(HCURSOR cursor) = 0;  // 68
};
__CRT_UUID_DECL(Isite_button, 0xA61FD988, 0xB1D0, 0x4327, 0x87, 0x0A, 0x75, 0xBC, 0x4F, 0xE9, 0xD7, 0x93)

struct Isite_indexed : suite::ReservedSlots<IUnknown, 3, 36> {
  virtual HRESULT STDMETHODCALLTYPE GetIndex(LONG* index) = 0;  // 37
};

// Tabs, and texts, buttons and boxes too. Every click on a tab reports kStateSelected as gained.
struct Isite_tabitem : suite::ReservedSlots<Isite_indexed, 38, 62> {
  // Sets the check state and kStateSelected, without an event. A selected tab unselects the tabs beside it.
  virtual HRESULT STDMETHODCALLTYPE SetSelected(BOOL selected) = 0;  // 63
};
__CRT_UUID_DECL(Isite_tabitem, 0x7E5A87F0, 0xCA8F, 0x4732, 0xA2, 0xF1, 0x0E, 0x99, 0x03, 0xA6, 0x57, 0x0F)

struct Isite_picture : suite::ReservedSlots<IUnknown, 3, 73> {
  virtual HRESULT STDMETHODCALLTYPE SetImage(vistrel::ImageValue image) = 0;  // 74
  // Treats the image as `count` frames side by side, each shown for its number of milliseconds.
  virtual HRESULT STDMETHODCALLTYPE SetFrames(const UINT* milliseconds, UINT count) = 0;
  virtual HRESULT STDMETHODCALLTYPE Play(BOOL play) = 0;
  // Back to the first frame.
  virtual HRESULT STDMETHODCALLTYPE Rewind() = 0;
  virtual HRESULT STDMETHODCALLTYPE IsPlaying(BOOL* playing) = 0;
};
__CRT_UUID_DECL(Isite_picture, 0x5C1B7E20, 0x6A41, 0x4D0B, 0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x13)

// Implemented by the owner of a list.
struct Isite_sort : IUnknown {
  // Negative when `first` goes before `second`. Rows keep their order otherwise, so a tie may be answered +1.
  virtual int STDMETHODCALLTYPE Compare(Isite* first, Isite* second) = 0;
};
__CRT_UUID_DECL(Isite_sort, 0x5C1B7E20, 0x6A41, 0x4D0B, 0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x14)

namespace VistrelUI {
using ::Isite_sort;
}

struct Isite_headed : suite::ReservedSlots<IUnknown, 3, 78> {
  // The header stays where its own parent shows it.
  virtual HRESULT STDMETHODCALLTYPE SetHeader(Isite* header) = 0;  // 79
};

// Lists and trees. Their rows are their children; scrolling is on Isite.
struct Isite_list : suite::ReservedSlots<Isite_headed, 80, 88> {
  // Makes this the list that the wheel scrolls wherever the pointer is.
  virtual HRESULT STDMETHODCALLTYPE TakeWheel() = 0;  // 89
  // No reference is kept: the callback must outlive every call of Sort.
  virtual HRESULT STDMETHODCALLTYPE SetSortCallback(Isite_sort* callback) = 0;
  virtual HRESULT STDMETHODCALLTYPE Sort() = 0;
};
__CRT_UUID_DECL(Isite_list, 0x5C1B7E20, 0x6A41, 0x4D0B, 0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x15)

struct Isite_columns : suite::ReservedSlots<IUnknown, 3, 73> {
  // The column becomes the header's child at `index` and keeps its rectangle.
  virtual HRESULT STDMETHODCALLTYPE InsertColumn(LONG index, Isite* column) = 0;  // 74
  SUITE_RESERVED_SLOT(75)
  SUITE_RESERVED_SLOT(76)
  virtual HRESULT STDMETHODCALLTYPE SetMinColumnWidth(LONG pixels) = 0;  // 77; a hint
};

// A row of column titles. Its image is drawn between the columns.
struct Isite_header : suite::ReservedSlots<Isite_columns, 78, 86> {
  virtual HRESULT STDMETHODCALLTYPE SetDividerWidth(LONG pixels) = 0;  // 87
};
__CRT_UUID_DECL(Isite_header, 0x7B72D435, 0xBABE, 0x44DC, 0xA9, 0xA5, 0xBA, 0xE8, 0x47, 0x42, 0x00, 0xEF)

// An editable line over a windowless rich edit control. Its text is the element's; setting it sends no EN_CHANGE.
struct Isite_textbox : IUnknown {
  // ES_NUMBER, ES_READONLY and ES_MULTILINE.
  virtual HRESULT STDMETHODCALLTYPE ModifyEditStyle(DWORD add, DWORD remove) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetRichText(BOOL rich) = 0;
  // The part of the element that holds the text.
  virtual HRESULT STDMETHODCALLTYPE GetFormatRect(RECT* rect) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetFormatRect(const RECT* rect) = 0;
  // The control's ITextDocument, which answers ITextServices (riched20.dll exports IID_ITextServices).
  virtual HRESULT STDMETHODCALLTYPE GetDocument(struct ITextDocument** document) = 0;
};
__CRT_UUID_DECL(Isite_textbox, 0x5C1B7E20, 0x6A41, 0x4D0B, 0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x16)

// A field that opens a pop-up window below itself when it is clicked. Its text is that of its text box.
struct Isite_dropdown : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetTextBox(Isite** text) = 0;
  // At first as wide as the field. Its owner may size it; the engine places it when it opens.
  virtual HRESULT STDMETHODCALLTYPE GetDropWindow(HWND* window) = 0;
  // The element that fills the pop-up window.
  virtual HRESULT STDMETHODCALLTYPE GetDropContainer(Isite** container) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetDropStyle(IUnknown* style) = 0;
  virtual HRESULT STDMETHODCALLTYPE ShowDropDown(BOOL show) = 0;
};
__CRT_UUID_DECL(Isite_dropdown, 0x5C1B7E20, 0x6A41, 0x4D0B, 0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x17)

// Keeps a child window on the element's rectangle, shown while the element is.
struct Isite_windowhost : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE AttachWindow(HWND window) = 0;
};
__CRT_UUID_DECL(Isite_windowhost, 0x5C1B7E20, 0x6A41, 0x4D0B, 0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x18)

// Implemented by a control that draws itself and aggregates a site of kClassCustomSite. The site asks for this
// interface whenever it needs it and keeps no reference.
struct Isite_outer : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  // The context is in window coordinates and clipped to the element.
  virtual HRESULT STDMETHODCALLTYPE Draw(HDC dc, LPARAM reserved) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  // The element got a parent.
  virtual HRESULT STDMETHODCALLTYPE OnAttach(LPARAM reserved) = 0;
  virtual HRESULT STDMETHODCALLTYPE OnStateChange(DWORD added, DWORD removed) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved9() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved10() = 0;
  virtual HRESULT STDMETHODCALLTYPE OnStyleChange(DWORD added, DWORD removed) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved12() = 0;
  virtual IUnknown* STDMETHODCALLTYPE GetControllingUnknown() = 0;
};
__CRT_UUID_DECL(Isite_outer, 0x5C1B7E20, 0x6A41, 0x4D0B, 0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x19)
