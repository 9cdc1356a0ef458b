// The values that cross the boundary of the UI engine: class ids, style, state and format bits, attribute
// numbers and notifications.
#pragma once

#include <windows.h>

#include <type_traits>

namespace vistrel {

inline constexpr wchar_t kModuleName[] = L"Vistrel.dll";

// Classes of DllGetClassObject.
inline constexpr CLSID kClassEngine{0x58E1F4B8, 0x8BD3, 0x4AA0, {0xBB, 0xE8, 0x5E, 0x46, 0xAC, 0x01, 0xA0, 0xCE}};
inline constexpr CLSID kClassLoader{0x36D87C72, 0xB695, 0x4A0D, {0x94, 0xA1, 0xD3, 0x3C, 0x38, 0x54, 0x75, 0xCA}};
inline constexpr CLSID kClassResource{0x27CA8633, 0x8455, 0x457E, {0x91, 0x8F, 0xEE, 0x67, 0x23, 0xBF, 0x67, 0x05}};
// Must be aggregated, by an object that offers Isite_outer.
inline constexpr CLSID kClassCustomSite{0x47EB5A9A, 0x7835, 0x430C, {0x86, 0x8D, 0x1A, 0xF6, 0xD5, 0x49, 0x35, 0x89}};

// Element classes of Isite_engine::CreateSite.
inline constexpr CLSID kClassFrame{0xACE94411, 0xE3FB, 0x44C8, {0xBD, 0x2C, 0xFE, 0x33, 0x03, 0xCC, 0xEB, 0x3B}};
inline constexpr CLSID kClassHeader{0x84D1047F, 0x60DD, 0x45D3, {0xB1, 0x6E, 0xE9, 0xDB, 0xCA, 0x45, 0xE5, 0x6A}};
inline constexpr CLSID kClassText{0x5C1B7E20, 0x6A41, 0x4D0B, {0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x01}};
inline constexpr CLSID kClassList{0x5C1B7E20, 0x6A41, 0x4D0B, {0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x02}};
inline constexpr CLSID kClassWindowHost{0x5C1B7E20, 0x6A41, 0x4D0B, {0x9E, 0x52, 0x71, 0x0C, 0x3D, 0x88, 0xA4, 0x03}};

// Two further ids of Isite: every element answers them with the same table.
inline constexpr IID kIidSecondSite{0x75090732, 0xB6F7, 0x4B59, {0xA4, 0xE7, 0xF2, 0xC9, 0x73, 0x36, 0x2E, 0x27}};
inline constexpr IID kIidElementSite{0x528E2894, 0x58CF, 0x4980, {0xA0, 0x13, 0xB1, 0xF5, 0x95, 0x66, 0xE2, 0x6F}};

// The id of an element in its page file; converts from the enumeration that names a window's ids.
struct ElementId {
  template <class T>
  requires std::is_enum_v<T> || std::is_integral_v<T>
  constexpr ElementId(T id) : value(static_cast<WORD>(id)) {}  // NOLINT: implicit by design
  constexpr bool operator==(const ElementId&) const = default;

  // Back to the enumeration, for a switch.
  template <class Enum>
  constexpr Enum As() const {
    return static_cast<Enum>(value);
  }

  WORD value;
};

// A picture of a resource table. It stays valid for the life of the process.
using ImageValue = DWORD;
inline constexpr ImageValue kNoImage = 0;

enum class ElementKind : LONG {
  Custom = 1,
  Button = 2,  // also check boxes and radio buttons
  Tab = 3,
  List = 4,  // also trees
  Header = 5,
  ScrollBar = 6,
  TextBox = 7,
  WindowHost = 8,
  Frame = 9,
  Text = 11,
  Picture = 12,
  DropDown = 14,
};

// What a style object is made for; each kind has its interface id.
enum class StyleKind : LONG { Button = 2, ComboList = 4, TextBox = 7, Skin = 9, Text = 11, DropDown = 14 };
inline constexpr IID kIidButtonStyle{0x8B181F14, 0x675F, 0x4D3E, {0xB5, 0xB5, 0x46, 0x78, 0x91, 0xA1, 0x4E, 0x42}};
inline constexpr IID kIidComboListStyle{0xED30E20B, 0x89E2, 0x40AB, {0x9A, 0xAD, 0x71, 0xB7, 0x27, 0xA3, 0xB3, 0x4E}};
inline constexpr IID kIidTextBoxStyle{0x409D576D, 0xA168, 0x4999, {0xB1, 0xEB, 0xFC, 0xBE, 0x60, 0xC6, 0xED, 0xFB}};
inline constexpr IID kIidSkinStyle{0x86C815CF, 0xAAD2, 0x43E8, {0x95, 0x30, 0x42, 0x01, 0xE3, 0x2A, 0x60, 0x27}};
inline constexpr IID kIidTextStyle{0x2F8CB637, 0x6AAB, 0x4AA5, {0x96, 0x74, 0x27, 0x99, 0x30, 0x14, 0xC8, 0x53}};
inline constexpr IID kIidDropDownStyle{0xD483F459, 0x609F, 0x4235, {0x8A, 0xC9, 0xA8, 0x72, 0xC2, 0x6E, 0x83, 0x68}};

// Style bits (Isite::ModifyStyle). An engine may ignore the ones marked as hints.
inline constexpr DWORD kStyleVisible = 0x10000000;
inline constexpr DWORD kStyleNoFold = 0x08000000;      // a click does not open or close this row
inline constexpr DWORD kStyleDisabled = 0x400;         // no input for the element and, but for a header, its children
inline constexpr DWORD kStyleSmoothScroll = 0x200000;  // hint, for lists
inline constexpr DWORD kStyleTransparent = 0x200;      // hint, for texts
inline constexpr DWORD kStyleFullRow = 0x20;           // hint, for lists
inline constexpr DWORD kStyleReadOnly = 0x4;           // hint, for the text of a drop-down
inline constexpr DWORD kStyleAutoScrollBars = 0x3;     // hint, for lists

// State bits (Isite::ModifyState, event 2).
inline constexpr DWORD kStateDimmed = 0x1;  // drawn as if disabled
inline constexpr DWORD kStateHover = 0x4;   // held by one element of a window at a time
inline constexpr DWORD kStateSelected = 0x8;
inline constexpr DWORD kStatePressed = 0x10;
inline constexpr DWORD kStateOpen = 0x100;  // the row shows its lines

// Format bits (Isite::ModifyFormat).
inline constexpr DWORD kFormatCenter = 0x1;
inline constexpr DWORD kFormatRight = 0x2;
inline constexpr DWORD kFormatSingleLine = 0x20;  // set unless the theme asks for wrapping
inline constexpr DWORD kFormatClip = 0x80;        // hint
inline constexpr DWORD kFormatVCenter = 0x200;    // hint: a single line is always centred vertically
inline constexpr DWORD kFormatInert = 0x400;      // hint, for header cells
inline constexpr DWORD kFormatNoPrefix = 0x800;   // hint
inline constexpr DWORD kFormatEndEllipsis = 0x4000;
inline constexpr DWORD kFormatPathEllipsis = 0x8000;   // a text that is too long loses its middle
inline constexpr DWORD kFormatAllMouse = 0xFF00;       // hint, for frames that are clicked as a whole
inline constexpr DWORD kFormatListRows = 0x3;          // hint, for lists and drop-downs
inline constexpr DWORD kFormatFixedColumns = 0x10080;  // hint, for headers

// The edges of its parent that an element follows (Isite::SetAnchors).
inline constexpr DWORD kAnchorLeft = 0x1;
inline constexpr DWORD kAnchorTop = 0x2;
inline constexpr DWORD kAnchorRight = 0x4;
inline constexpr DWORD kAnchorBottom = 0x8;
inline constexpr DWORD kAnchorAll = 0xF;

// Check states.
inline constexpr SHORT kUnchecked = 0;
inline constexpr SHORT kChecked = 1;
inline constexpr SHORT kPartlyChecked = 2;

inline constexpr WORD kOpaque = 255;

// Search flags of Isite::FindChild.
inline constexpr LONG kSearchChildren = 0;
inline constexpr LONG kSearchNested = 1;

// Attribute numbers (Isite_attributes).
inline constexpr LONG kAttributeDropOffset = 0x200;      // pair: moves a drop-down's window
inline constexpr LONG kAttributeFadeWithParent = 2027;   // hint
inline constexpr LONG kAttributeTextExtent = 2029;       // read only: a SIZE, the text unwrapped
inline constexpr LONG kAttributeScrollBarAlpha = 2033;   // 0 hides a list's scroll bar, 255 shows it
inline constexpr LONG kAttributeScrollMomentum = 2039;   // hint: 0 ends a running scroll
inline constexpr LONG kAttributeUsePackedFont = 100000;  // this and the following: hints
inline constexpr LONG kAttributePackedFontFolder = 100001;
inline constexpr LONG kAttributePackedFontWidth = 100002;
inline constexpr LONG kAttributePackedFontHeight = 100003;
inline constexpr LONG kAttributePackedFontSpacing = 100004;

// Dispatch ids of Isite_events.
inline constexpr LONG kEventMessage = 1;
inline constexpr LONG kEventStateChange = 2;

// High words of a WM_COMMAND's wParam. Refusing a double click drops its second press.
inline constexpr WORD kCommandClicked = 0;
inline constexpr WORD kCommandDoubleClicked = 5;

// Codes of WM_NOTIFY from a list or tree; wParam is the row's (or line's) Isite*, lParam a Notice*.
inline constexpr UINT kNoticeRowFolding = static_cast<UINT>(-454);  // before a click folds the row; may be refused
inline constexpr UINT kNoticeRowFolded = static_cast<UINT>(-455);   // after every change of kStateOpen
inline constexpr UINT kNoticeListRowHover = 0xFFFF;                 // the pointer rests on a row of a list
inline constexpr UINT kNoticeTreeRowHover = 4095;                   // the pointer rests on a row or line of a tree
inline constexpr UINT kNoticeRowSelecting = 4082;                   // only from engines whose rows can be selected

// Values of Notice::kind.
inline constexpr UINT kFoldClosed = 1;
inline constexpr UINT kFoldOpened = 2;
inline constexpr UINT kDropListShown = 0xFFF1;  // to a list in a drop-down that opens

struct Notice {
  NMHDR header;
  UINT kind;
};

}  // namespace vistrel
