#include "core/ui/Element.h"

#include "win/Guard.h"

namespace tidex {
namespace {

template <class T>
T Read(Isite& site, HRESULT (STDMETHODCALLTYPE Isite::*getter)(T*)) {
  T value{};
  CheckSiteResult((site.*getter)(&value));
  return value;
}

CElement ReadElement(Isite& site, HRESULT (STDMETHODCALLTYPE Isite::*getter)(Isite**)) {
  return win::AdoptCom(Read(site, getter));
}

bool IsTrue(HRESULT answer) {
  CheckSiteResult(answer);
  return answer == S_OK;
}

CElement Search(Isite* parent, ElementId id, LONG depth) {
  ComPtr<Isite> found;
  if (parent) CheckSiteResult(parent->FindChild(id.value, depth, found.GetAddressOf()));
  return found;
}

ComPtr<Isite_attributes> AttributesOf(const CElement& element) {
  auto attributes = element.As<Isite_attributes>();
  if (!attributes) win::ThrowHResult(E_POINTER);
  return attributes;
}

}  // namespace

void CheckSiteResult(HRESULT result) {
  if (result != E_NOINTERFACE) win::ThrowIfFailed(result);
}

CElement CElement::From(IUnknown* object) {
  ComPtr<Isite> site;
  if (object) CheckSiteResult(object->QueryInterface(IID_PPV_ARGS(site.GetAddressOf())));
  return site;
}

bool CElement::operator==(const CElement& other) const {
  return m_site == other.m_site || As<IUnknown>() == other.As<IUnknown>();
}

Isite* CElement::operator->() const {
  if (!m_site) win::ThrowHResult(E_POINTER);
  return m_site.Get();
}

ElementId CElement::Id() const {
  return Read(Site(), &Isite::GetId);
}

void CElement::SetId(ElementId id) const {
  CheckSiteResult(Site().SetId(id.value));
}

vistrel::ElementKind CElement::Kind() const {
  return Read(Site(), &Isite::GetKind);
}

HWND CElement::Window() const {
  return Read(Site(), &Isite::GetWindow);
}

CElement CElement::Find(ElementId id) const {
  return Search(Get(), id, vistrel::kSearchNested);
}

CElement CElement::FindDirect(ElementId id) const {
  return Search(Get(), id, vistrel::kSearchChildren);
}

CElement CElement::Require(ElementId id) const {
  CElement found = Find(id);
  if (!found) win::ThrowHResult(E_POINTER);
  return found;
}

CElement CElement::Parent() const {
  return ReadElement(Site(), &Isite::GetParent);
}

CElement CElement::Host() const {
  return ReadElement(Site(), &Isite::GetHost);
}

int CElement::Index() const {
  return Read(Site(), &Isite::GetIndex);
}

int CElement::ChildCount() const {
  return Read(Site(), &Isite::GetChildCount);
}

CElement CElement::ChildAt(int index) const {
  return Site().ChildAt(index);
}

std::vector<CElement> CElement::Children() const {
  std::vector<CElement> children(ChildCount());
  for (size_t i = 0; i < children.size(); ++i) children[i] = ChildAt(i);
  return children;
}

void CElement::Append(const CElement& child) const {
  CheckSiteResult(Site().AppendChild(&child.Site()));
}

void CElement::Insert(int index, const CElement& child) const {
  CheckSiteResult(Site().InsertChild(index, &child.Site()));
}

void CElement::Remove(const CElement& child) const {
  CheckSiteResult(Site().RemoveChild(&child.Site()));
}

void CElement::RemoveAll() const {
  CheckSiteResult(Site().RemoveAllChildren());
}

void CElement::Relayout() const {
  CheckSiteResult(Site().Relayout());
}

std::vector<CElement> CElement::Lines() const {
  std::vector<CElement> lines(Read(Site(), &Isite::GetLineCount));
  for (size_t i = 0; i < lines.size(); ++i) lines[i] = Site().LineAt(i);
  return lines;
}

void CElement::AppendLine(const CElement& line) const {
  CheckSiteResult(Site().AppendLine(&line.Site()));
}

void CElement::RemoveLine(const CElement& line) const {
  CheckSiteResult(Site().RemoveLine(&line.Site()));
}

RECT CElement::Rect() const {
  return Read(Site(), &Isite::GetRect);
}

void CElement::SetRect(const RECT& rect, bool redraw) const {
  CheckSiteResult(Site().SetRect(&rect, redraw));
}

bool CElement::HitTest(POINT point) const {
  return IsTrue(Site().HitTest(point));
}

void CElement::Redraw(bool erase) const {
  CheckSiteResult(Site().Redraw(erase));
}

void CElement::ModifyStyle(DWORD add, DWORD remove) const {
  CheckSiteResult(Site().ModifyStyle(add, remove));
}

void CElement::Show(bool visible) const {
  ModifyStyle(visible ? vistrel::kStyleVisible : 0, visible ? 0 : vistrel::kStyleVisible);
}

bool CElement::IsVisible() const {
  return IsTrue(Site().TestStyle(vistrel::kStyleVisible));
}

void CElement::SetDisabled(bool disabled) const {
  ModifyStyle(disabled ? vistrel::kStyleDisabled : 0, disabled ? 0 : vistrel::kStyleDisabled);
  Redraw(false);
}

bool CElement::IsDisabled() const {
  return IsTrue(Site().TestStyle(vistrel::kStyleDisabled));
}

void CElement::ModifyFormat(DWORD add, DWORD remove) const {
  CheckSiteResult(Site().ModifyFormat(add, remove));
}

void CElement::ModifyState(DWORD add, DWORD remove) const {
  CheckSiteResult(Site().ModifyState(add, remove, TRUE));
}

bool CElement::HasState(DWORD bits) const {
  return (Read(Site(), &Isite::GetState) & bits) == bits;
}

int CElement::Alpha() const {
  return Read(Site(), &Isite::GetAlpha);
}

void CElement::SetAlpha(int alpha) const {
  CheckSiteResult(Site().SetAlpha(static_cast<WORD>(alpha)));
}

std::wstring CElement::Text() const {
  return win::TakeBstr(Read(Site(), &Isite::GetText));
}

void CElement::SetText(const std::wstring& text) const {
  CheckSiteResult(Site().SetText(_bstr_t(text.c_str())));
  Redraw();
}

void CElement::SetTipText(const std::wstring& text) const {
  CheckSiteResult(Site().SetTipText(_bstr_t(text.c_str())));
}

void CElement::SetAutoWidth(bool on) const {
  CheckSiteResult(Site().SetAutoWidth(on));
}

SIZE CElement::TextExtent() const {
  return Site().TextExtent();
}

HFONT CElement::Font() const {
  return Read(Site(), &Isite::GetFont);
}

void CElement::SetImage(vistrel::ImageValue image) const {
  CheckSiteResult(Site().SetImage(image));
}

void CElement::SetImageFile(const std::wstring& path) const {
  // Mends a row or a dialog left half built when the engine cannot read a picture: that failure is not raised.
  Site().SetImageFile(_bstr_t(path.c_str()));
}

void CElement::SetHandCursor() const {
  CheckSiteResult(Site().SetCursor(LoadCursorW(nullptr, IDC_HAND)));
}

BoxState CElement::Check() const {
  return static_cast<BoxState>(Read(Site(), &Isite::GetCheck));
}

void CElement::SetCheck(BoxState state) const {
  CheckSiteResult(Site().SetCheck(static_cast<SHORT>(state)));
}

void CElement::SetSelected(bool selected) const {
  if (const auto tab = Site().As<Isite_tabitem>()) CheckSiteResult(tab->SetSelected(selected));
}

void CElement::SetFocus() const {
  CheckSiteResult(Site().SetFocus());
}

void CElement::SetFocusElement(const CElement& element) const {
  CheckSiteResult(Host()->SetFocusElement(element.Get()));
}

int CElement::ScrollPos() const {
  return Site().ScrollPos();
}

void CElement::SetScrollPos(int position) const {
  CheckSiteResult(Site().SetScrollPos(position));
}

void CElement::EnsureVisible(const CElement& row) const {
  CheckSiteResult(Site().EnsureVisible(&row.Site()));
}

void CElement::TakeWheel() const {
  if (const auto list = Site().As<Isite_list>()) CheckSiteResult(list->TakeWheel());
}

void CElement::SetAttribute(LONG number, LONG value) const {
  CheckSiteResult(AttributesOf(*this)->SetAttribute(number, value));
}

void CElement::SetTextAttribute(LONG number, const std::wstring& value) const {
  CheckSiteResult(AttributesOf(*this)->SetTextAttribute(number, _bstr_t(value.c_str())));
}

DWORD CElement::Data() const {
  return Read(Site(), &Isite::GetData);
}

void CElement::SetData(DWORD data) const {
  CheckSiteResult(Site().SetData(data));
}

}  // namespace tidex
