#include "vistrel/elements/Element.h"

#include "vistrel/com/Site.h"
#include "vistrel/window/Window.h"
#include "win/Geometry.h"

namespace vistrel {

CElement::CElement(Isite& site, const Definition& definition)
    : m_site(site),
      m_definition(definition),
      m_rect(definition.rect),
      m_horizontal(definition.horizontal),
      m_vertical(definition.vertical),
      m_id(definition.id),
      m_text(definition.text),
      m_tip(definition.tip),
      m_textStyle(definition.style),
      m_skin(definition.style),
      m_image(definition.style->image),
      m_styleBits((definition.visible ? kStyleVisible : 0) | (definition.enabled ? 0 : kStyleDisabled)),
      m_check(definition.checked ? kChecked : kUnchecked),
      m_autoWidth(definition.autoWidth) {
  if (definition.tag == Tag::Button) m_formatBits |= kFormatCenter;
  TakeFormatOf(*m_textStyle);
}

CElement::~CElement() {
  for (const CChildList* list : {&m_children, &m_lines}) {
    for (size_t index = 0; index < list->Count(); ++index) list->At(index).m_parent = nullptr;
  }
}

void CElement::Build() {
  for (const Definition* child : m_definition.children) Attach(*CreateElement(*child).Get(), Slot::Child, SIZE_MAX);
  RefitWidth();
}

void CElement::ChangeText(std::wstring text) {
  if (text == m_text) return;
  m_text = std::move(text);
  RefitWidth();
  Invalidate();
}

SIZE CElement::TextExtent() {
  return CTextLayout(Text(), {m_textStyle->font}).Extent();
}

void CElement::FitWidthToText(bool on) {
  m_autoWidth = on;
  if (on && m_horizontal == Anchor::Stretch) m_horizontal = Anchor::Near;
  RefitWidth();
}

void CElement::RefitWidth() {
  if (!m_autoWidth) return;
  const LONG width = m_skin->padding.left + TextIndent() + TextExtent().cx + m_skin->padding.right;
  LONG left = m_rect.left;
  if (m_horizontal == Anchor::Far) left = m_rect.right - width;
  if (m_horizontal == Anchor::Center) left += win::Width(m_rect) / 2 - width / 2;
  ChangeRect({left, m_rect.top, left + width, m_rect.bottom});
}

void CElement::ChangeImage(const CImage* image) {
  if (std::exchange(m_image, image) != image) Invalidate();
}

void CElement::ChangeCheck(SHORT check) {
  if (check != kUnchecked && check != kPartlyChecked) check = kChecked;
  if (std::exchange(m_check, check) != check) Invalidate();
}

void CElement::ChangeAlpha(WORD alpha) {
  m_alpha = std::min(alpha, kOpaque);
  Invalidate();
}

HCURSOR CElement::Cursor() const {
  if (m_cursor) return m_cursor;
  if (Kind() == ElementKind::TextBox) return LoadCursorW(nullptr, IDC_IBEAM);
  return LoadCursorW(nullptr, m_textStyle->handCursor || m_skin->handCursor ? IDC_HAND : IDC_ARROW);
}

void CElement::TakeFormatOf(const Style& style) {
  if (style.alignment) m_formatBits = (m_formatBits & ~(kFormatCenter | kFormatRight)) | *style.alignment;
  if (style.wrap) m_formatBits = (m_formatBits & ~kFormatSingleLine) | (*style.wrap ? 0 : kFormatSingleLine);
}

void CElement::ChangeTextStyle(const Style& style) {
  if (std::exchange(m_textStyle, &style) == &style) return;
  TakeFormatOf(style);
  RefitWidth();
  Invalidate();
}

void CElement::ChangeSkin(const Style& style) {
  const Style& old = *std::exchange(m_skin, &style);
  // The picture of a box or button is its face, which a skin without a picture leaves alone.
  if (style.image || (m_image == old.image && Kind() != ElementKind::Button)) m_image = style.image;
  if (!EqualRect(&old.padding, &style.padding)) {
    RefitWidth();
    m_children.UnarrangeFrom(0);
  }
  Invalidate();
}

void CElement::ChangeStyleBits(DWORD add, DWORD remove) {
  const DWORD before = m_styleBits;
  const DWORD after = (before & ~remove) | add;
  if (before == after) return;
  Invalidate();
  m_styleBits = after;
  if ((before ^ after) & kStyleVisible) ExtentChanged();
  Invalidate();
  OnStyleBitsChanged(after & ~before, before & ~after);
}

void CElement::ChangeStateBitsSilently(DWORD add, DWORD remove) {
  const DWORD before = std::exchange(m_stateBits, (m_stateBits & ~remove) | add);
  if (before == m_stateBits) return;
  if ((before ^ m_stateBits) & kStateOpen) ExtentChanged();
  if (ReactsToHover() || (before ^ m_stateBits) != kStateHover) Invalidate();
}

void CElement::ChangeStateBits(DWORD add, DWORD remove) {
  const DWORD before = m_stateBits;
  ChangeStateBitsSilently(add, remove);
  const DWORD gained = m_stateBits & ~before;
  const DWORD lost = before & ~m_stateBits;
  if (!gained && !lost) return;

  const ComPtr<CElement> alive(this);
  OnStateBitsChanged(gained, lost);
  m_events.Fire(kEventStateChange, {gained, lost}, m_site);
  if (((gained | lost) & kStateOpen) && m_parent) m_parent->OnChildFolded(*this);
}

void CElement::ChangeFormatBits(DWORD add, DWORD remove) {
  const DWORD before = std::exchange(m_formatBits, (m_formatBits & ~remove) | add);
  if (before != m_formatBits) Invalidate();
}

bool CElement::IsShown() const {
  for (const CElement* element = this; element; element = element->m_parent) {
    if (!element->IsVisible()) return false;
    if (element->m_parent && element->IsLine() && !element->m_parent->IsOpen()) return false;
  }
  return true;
}

bool CElement::AcceptsInput() const {
  for (const CElement* element = this; element; element = element->m_parent) {
    const bool sparesChildren = element != this && element->Kind() == ElementKind::Header;
    if (element->m_animating || ((element->m_styleBits & kStyleDisabled) && !sparesChildren)) return false;
  }
  return IsShown();
}

bool CElement::Send(UINT message, WPARAM wParam, LPARAM lParam) {
  const ComPtr<CElement> alive(this);
  return m_events.Fire(kEventMessage, {message, wParam, static_cast<DWORD>(lParam)}, m_site);
}

void CElement::OnClick() {
  if (!SendCommand(kCommandClicked)) return;
  if (const ComPtr<CElement> parent = m_parent; parent && !IsLine()) parent->OnChildClicked(*this);

  const CWindow* window = Window();
  if (!window) return;
  const HWND frame = GetAncestor(window->Handle(), GA_ROOT);
  switch (m_definition.command) {
    case Command::Close:
      PostMessageW(frame, WM_CLOSE, 0, 0);
      break;
    case Command::Minimize:
      PostMessageW(frame, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      break;
    case Command::Post:
      PostMessageW(window->Handle(), WM_COMMAND, m_id, 0);
      break;
    case Command::None:
      break;
  }
}

}  // namespace vistrel
