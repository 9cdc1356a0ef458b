#include "vistrel/com/Site.h"

#include <olectl.h>

#include "vistrel/com/OutValues.h"
#include "vistrel/com/SiteParts.h"
#include "vistrel/elements/Controls.h"
#include "vistrel/elements/DropDown.h"
#include "vistrel/elements/ForeignElements.h"
#include "vistrel/elements/List.h"
#include "vistrel/elements/Picture.h"
#include "vistrel/elements/TextBox.h"
#include "vistrel/theme/Theme.h"
#include "vistrel/window/Window.h"

namespace vistrel {
namespace {

using Slot = CElement::Slot;

std::unique_ptr<CElement> MakeElement(Isite& site, const Definition& definition) {
  switch (definition.tag) {
    case Tag::Text:
      return std::make_unique<CLabel>(site, definition);
    case Tag::Button:
      return std::make_unique<CButton>(site, definition);
    case Tag::Check:
    case Tag::Radio:
      return std::make_unique<CCheckBox>(site, definition);
    case Tag::Tab:
      return std::make_unique<CTab>(site, definition);
    case Tag::Picture:
      return std::make_unique<CPicture>(site, definition);
    case Tag::List:
    case Tag::Tree:
      return std::make_unique<CList>(site, definition);
    case Tag::Header:
      return std::make_unique<CHeader>(site, definition);
    case Tag::Edit:
      return std::make_unique<CTextBox>(site, definition);
    case Tag::Combo:
      return std::make_unique<CDropDown>(site, definition);
    case Tag::WindowHost:
      return std::make_unique<CWindowHost>(site, definition);
    case Tag::ScrollBar:
      return std::make_unique<CScrollBar>(site, definition);
    case Tag::Frame:
      break;
  }
  return std::make_unique<CElement>(site, definition);
}

HRESULT AnswerElement(Isite** out, CElement* element) {
  return AnswerObject(out, element ? &element->Site() : nullptr);
}

HRESULT AnswerMember(Isite** out, const CChildList& members, LONG index) {
  const bool exists = index >= 0 && static_cast<size_t>(index) < members.Count();
  return AnswerElement(out, exists ? &members.At(index) : nullptr);
}

HRESULT Insert(CElement& parent, Isite* member, Slot slot, size_t index = SIZE_MAX) {
  if (!member) return E_POINTER;
  return parent.Adopt(*ElementOf(member), slot, index) ? S_OK : E_INVALIDARG;
}

HRESULT Remove(CElement& parent, Isite* member) {
  if (!member || ElementOf(member)->Parent() != &parent) return S_FALSE;
  ElementOf(member)->Detach();
  return S_OK;
}

CList* AsList(CElement& element) {
  return element.Kind() == ElementKind::List ? static_cast<CList*>(&element) : nullptr;
}

}  // namespace

ComPtr<CElement> CreateElement(const Definition& definition) {
  ComPtr<CElement> element = &(new CSite(definition, nullptr))->Element();
  element->Build();
  return element;
}

IUnknown* CreateAggregatedSite(IUnknown& outer) {
  IUnknown& inner = (new CSite(CTheme::Instance().PlainDefinition(Tag::Frame), &outer))->Inner();
  inner.AddRef();
  return &inner;
}

CElement* ElementOf(Isite* site) {
  return site ? &static_cast<CSite*>(site)->Element() : nullptr;
}

CSite::CSite(const Definition& definition, IUnknown* outer)
    : m_identity(outer ? *outer : m_inner),
      m_element(outer ? std::make_unique<CCustomElement>(*this, definition) : MakeElement(*this, definition)) {}

void* CSite::FindInterface(REFIID iid) {
  if (iid == __uuidof(Isite) || iid == kIidSecondSite || iid == kIidElementSite) return static_cast<Isite*>(this);
  if (iid == __uuidof(Isite_attributes)) return static_cast<Isite_attributes*>(this);
  if (iid == __uuidof(IConnectionPointContainer)) return static_cast<IConnectionPointContainer*>(this);
  return m_element->FindInterface(iid);
}

STDMETHODIMP CSite::CInner::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = iid == __uuidof(IUnknown) ? this : m_site.FindInterface(iid);
  if (!*object) return E_NOINTERFACE;
  static_cast<IUnknown*>(*object)->AddRef();
  return S_OK;
}

STDMETHODIMP_(ULONG) CSite::CInner::Release() {
  const ULONG left = --m_references;
  if (left == 0) delete &m_site;
  return left;
}

// Identity and content.

STDMETHODIMP CSite::GetKind(ElementKind* kind) {
  return Answer(kind, m_element->Kind());
}

STDMETHODIMP CSite::GetElement(Isite** element) {
  return AnswerElement(element, m_element.get());
}

STDMETHODIMP CSite::GetLayout(Isite_layout** layout) {
  return AnswerObject(layout, CreateLayoutObject(m_element->Source()).Get());
}

STDMETHODIMP CSite::GetId(WORD* id) {
  return Answer(id, m_element->Id());
}

STDMETHODIMP CSite::SetId(WORD id) {
  m_element->ChangeId(id);
  return S_OK;
}

STDMETHODIMP CSite::GetData(DWORD* data) {
  return Answer(data, m_element->UserValue());
}

STDMETHODIMP CSite::SetData(DWORD data) {
  m_element->UserValue() = data;
  return S_OK;
}

STDMETHODIMP CSite::GetText(BSTR* text) {
  return AnswerText(text, m_element->Text());
}

STDMETHODIMP CSite::SetText(const wchar_t* text) {
  m_element->ChangeText(text ? text : L"");
  return S_OK;
}

STDMETHODIMP CSite::GetTipText(BSTR* text) {
  return AnswerText(text, m_element->Tip());
}

STDMETHODIMP CSite::SetTipText(const wchar_t* text) {
  m_element->Tip() = win::ViewOrEmpty(text);
  return S_OK;
}

STDMETHODIMP CSite::GetFont(HFONT* font) {
  return Answer(font, CFont::Get(m_element->TextStyle().font).Handle());
}

STDMETHODIMP CSite::SetAutoWidth(BOOL on) {
  m_element->FitWidthToText(on);
  return S_OK;
}

STDMETHODIMP CSite::GetCheck(SHORT* state) {
  return Answer(state, m_element->Check());
}

STDMETHODIMP CSite::SetCheck(SHORT state) {
  m_element->ChangeCheck(state);
  return S_OK;
}

STDMETHODIMP CSite::GetImage(ImageValue* image) {
  return Answer(image, m_element->Image() ? m_element->Image()->Value() : kNoImage);
}

STDMETHODIMP CSite::SetImage(ImageValue image) {
  m_element->ChangeImage(CTheme::Instance().ImageOf(image));
  return S_OK;
}

STDMETHODIMP CSite::SetImageFile(const wchar_t* path) {
  m_element->ChangeImage(path && *path ? &CTheme::Instance().ImageOfFile(path) : nullptr);
  return S_OK;
}

STDMETHODIMP CSite::GetAlpha(WORD* alpha) {
  return Answer(alpha, m_element->Alpha());
}

STDMETHODIMP CSite::SetAlpha(WORD alpha) {
  m_element->ChangeAlpha(alpha);
  return S_OK;
}

STDMETHODIMP CSite::SetCursor(HCURSOR cursor) {
  m_element->ChangeCursor(cursor);
  return S_OK;
}

STDMETHODIMP CSite::GetAttribute(LONG number, void* value, ULONG size) {
  if (number != kAttributeTextExtent || size < sizeof(SIZE)) return E_INVALIDARG;
  return Answer(static_cast<SIZE*>(value), m_element->TextExtent());
}

STDMETHODIMP CSite::SetPairAttribute(LONG number, LONG first, LONG second) {
  m_element->ChangeAttribute(number, first, second);
  return S_OK;
}

// Bits and styles.

STDMETHODIMP CSite::GetStyle(DWORD* style) {
  return Answer(style, m_element->StyleBits());
}

STDMETHODIMP CSite::ModifyStyle(DWORD add, DWORD remove) {
  m_element->ChangeStyleBits(add, remove);
  return S_OK;
}

STDMETHODIMP CSite::TestStyle(DWORD bits) {
  return AnswerTest((m_element->StyleBits() & bits) == bits);
}

STDMETHODIMP CSite::TestShown() {
  return AnswerTest(m_element->IsShown());
}

STDMETHODIMP CSite::GetFormat(DWORD* format) {
  return Answer(format, m_element->FormatBits());
}

STDMETHODIMP CSite::ModifyFormat(DWORD add, DWORD remove) {
  m_element->ChangeFormatBits(add, remove);
  return S_OK;
}

STDMETHODIMP CSite::GetState(DWORD* state) {
  return Answer(state, m_element->StateBits());
}

STDMETHODIMP CSite::ModifyState(DWORD add, DWORD remove, BOOL) {
  m_element->ChangeStateBits(add, remove);
  return S_OK;
}

STDMETHODIMP CSite::ResetState() {
  return ModifyState(0, kStateHover | kStatePressed | kStateDimmed, TRUE);
}

STDMETHODIMP CSite::SetAnimating(BOOL animating) {
  m_element->MarkAnimating(animating);
  return S_OK;
}

STDMETHODIMP CSite::SetSkinStyle(IUnknown* style) {
  const Style* found = StyleOf(style);
  if (found) m_element->ChangeSkin(*found);
  return AnswerTest(found);
}

STDMETHODIMP CSite::SetTextStyle(IUnknown* style) {
  const Style* found = StyleOf(style);
  if (found) m_element->ChangeTextStyle(*found);
  return AnswerTest(found);
}

STDMETHODIMP CSite::SetButtonStyle(IUnknown* style) {
  SetSkinStyle(style);
  return SetTextStyle(style);
}

STDMETHODIMP CSite::SetComboListStyle(IUnknown* style) {
  return SetSkinStyle(style);
}

STDMETHODIMP CSite::SetTextBoxStyle(IUnknown* style) {
  return SetTextStyle(style);
}

// Tree.

STDMETHODIMP CSite::GetParent(Isite** parent) {
  return AnswerElement(parent, m_element->Parent());
}

STDMETHODIMP CSite::SetParent(Isite* parent) {
  if (!parent) {
    m_element->Detach();
    return S_OK;
  }
  return ElementOf(parent)->AdoptAsDefined(*m_element) ? S_OK : E_INVALIDARG;
}

STDMETHODIMP CSite::GetIndex(LONG* index) {
  return Answer(index, m_element->Parent() ? static_cast<LONG>(m_element->Index()) : -1);
}

STDMETHODIMP CSite::GetChildCount(LONG* count) {
  return Answer(count, m_element->Members(Slot::Child).Count());
}

STDMETHODIMP CSite::GetChildAt(VARIANT index, Isite** child) {
  if (V_VT(&index) != VT_INT && V_VT(&index) != VT_I4) return E_INVALIDARG;
  return AnswerMember(child, m_element->Members(Slot::Child), V_INT(&index));
}

STDMETHODIMP CSite::AppendChild(Isite* child) {
  return Insert(*m_element, child, Slot::Child);
}

STDMETHODIMP CSite::InsertChild(LONG index, Isite* child) {
  return Insert(*m_element, child, Slot::Child, index);
}

STDMETHODIMP CSite::RemoveChild(Isite* child) {
  return Remove(*m_element, child);
}

STDMETHODIMP CSite::RemoveAllChildren() {
  m_element->RemoveAllChildren();
  return S_OK;
}

STDMETHODIMP CSite::FindChild(WORD id, LONG search, Isite** child) {
  return AnswerElement(child, m_element->Find(id, search != kSearchChildren));
}

STDMETHODIMP CSite::GetLineCount(LONG* count) {
  return Answer(count, m_element->Members(Slot::Line).Count());
}

STDMETHODIMP CSite::GetLineAt(LONG index, Isite** line) {
  return AnswerMember(line, m_element->Members(Slot::Line), index);
}

STDMETHODIMP CSite::AppendLine(Isite* line) {
  return Insert(*m_element, line, Slot::Line);
}

STDMETHODIMP CSite::RemoveLine(Isite* line) {
  return Remove(*m_element, line);
}

// Geometry and scrolling.

STDMETHODIMP CSite::GetRect(RECT* rect) {
  return Answer(rect, m_element->Bounds());
}

STDMETHODIMP CSite::SetRect(const RECT* rect, BOOL) {
  if (!rect) return E_POINTER;
  m_element->MoveTo(*rect);
  return S_OK;
}

STDMETHODIMP CSite::SetAnchors(DWORD anchors) {
  m_element->FollowEdges(anchors);
  return S_OK;
}

STDMETHODIMP CSite::HitTest(POINT point) {
  const RECT bounds = m_element->Bounds();
  return AnswerTest(m_element->IsShown() && PtInRect(&bounds, point));
}

STDMETHODIMP CSite::Redraw(BOOL) {
  m_element->Invalidate();
  return S_OK;
}

// The arrangement follows every change by itself.
STDMETHODIMP CSite::Relayout() {
  return Redraw(FALSE);
}

STDMETHODIMP CSite::ChangeContentHeight(LONG) {
  return Relayout();
}

STDMETHODIMP CSite::GetContentHeight(LONG* height) {
  return Answer(height, m_element->Scrolled().ContentHeight());
}

STDMETHODIMP CSite::GetScrollInfo(SCROLLINFO* info) {
  CElement& scrolled = m_element->Scrolled();
  return Answer(info, {.cbSize = sizeof(SCROLLINFO),
                       .fMask = SIF_ALL,
                       .nMax = std::max<LONG>(0, scrolled.ContentHeight() - 1),
                       .nPage = static_cast<UINT>(std::max<LONG>(0, scrolled.Size().cy)),
                       .nPos = scrolled.ScrollPosition(),
                       .nTrackPos = scrolled.ScrollPosition()});
}

STDMETHODIMP CSite::SetScrollPos(LONG position) {
  m_element->Scrolled().ScrollTo(position);
  return S_OK;
}

STDMETHODIMP CSite::TestScrollable() {
  return AnswerTest(m_element->ContentHeight() > m_element->Size().cy);
}

STDMETHODIMP CSite::EnsureVisible(Isite* row) {
  if (!m_element->Contains(ElementOf(row))) return S_FALSE;
  m_element->ScrollIntoView(*ElementOf(row));
  return S_OK;
}

STDMETHODIMP CSite::GetScrollBar(Isite** bar) {
  CList* list = AsList(*m_element);
  return AnswerElement(bar, list ? CScrollBar::Of(*list).Get() : nullptr);
}

STDMETHODIMP CSite::SetScrollBarMargin(LONG pixels) {
  CList* list = AsList(*m_element);
  if (list) list->ChangeBarMargin(pixels);
  return AnswerTest(list);
}

STDMETHODIMP CSite::SetScrollHint(Isite* hint) {
  CList* list = AsList(*m_element);
  if (list) list->ChangeScrollHint(ElementOf(hint));
  return AnswerTest(list);
}

// The window and its input.

STDMETHODIMP CSite::GetHost(Isite** host) {
  return AnswerElement(host, &m_element->Top());
}

STDMETHODIMP CSite::GetWindow(HWND* window) {
  return Answer(window, m_element->Window() ? m_element->Window()->Handle() : nullptr);
}

STDMETHODIMP CSite::GetParentWindow(HWND* window) {
  return GetWindow(window);
}

STDMETHODIMP CSite::RefreshHost(BOOL erase) {
  return m_element->Top().Site().Redraw(erase);
}

STDMETHODIMP CSite::GetFocusElement(Isite** element) {
  CWindow* window = m_element->Window();
  return AnswerElement(element, window ? window->Input().Focused() : nullptr);
}

STDMETHODIMP CSite::SetFocusElement(Isite* element) {
  CWindow* window = m_element->Window();
  if (!window || (element && ElementOf(element)->Window() != window)) return S_FALSE;
  window->shared_from_this()->Input().Focus(ElementOf(element));
  return S_OK;
}

STDMETHODIMP CSite::SetFocus() {
  return SetFocusElement(this);
}

STDMETHODIMP CSite::ResetPointer() {
  if (CWindow* window = m_element->Window()) window->Input().ResetPointer(*ComPtr<CElement>(m_element.get()).Get());
  return S_OK;
}

STDMETHODIMP CSite::ResetHostPointer() {
  return m_element->Top().Site().ResetPointer();
}

STDMETHODIMP CSite::GetClickTarget(POINT point, Isite** element) {
  CWindow* window = m_element->Window();
  return AnswerElement(element, window ? window->Input().TargetAt(point) : nullptr);
}

STDMETHODIMP CSite::SendSiteMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const LRESULT answer = m_element->OnSiteMessage(message, wParam, lParam);
  if (result) *result = answer;
  return S_OK;
}

STDMETHODIMP CSite::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
  if (iid == __uuidof(Isite_events)) return AnswerObject(point, CreateConnectionPoint(*m_element).Get());
  return FAILED(Answer(point, nullptr)) ? E_POINTER : CONNECT_E_NOCONNECTION;
}

}  // namespace vistrel
