#include "vistrel/elements/Element.h"
#include "vistrel/theme/Theme.h"
#include "vistrel/window/Window.h"
#include "win/Geometry.h"

namespace vistrel {
namespace {

void PaintFocusRing(CCanvas& canvas, const RECT& bounds, int radius) {
  if (const Style* ring = CTheme::Instance().FindStyle(nullptr, L"focus_ring")) {
    canvas.DrawBox(bounds, {.border = ring->border.normal, .edges = kAnchorAll, .radius = radius});
  }
}

}  // namespace

RECT CElement::Padded(const RECT& bounds) const {
  const RECT& padding = m_skin->padding;
  return {bounds.left + padding.left, bounds.top + padding.top, bounds.right - padding.right,
          bounds.bottom - padding.bottom};
}

// A list is disabled while it is busy, and its rows stay legible.
bool CElement::LooksDisabled() const {
  if ((m_styleBits & kStyleDisabled) || (m_stateBits & kStateDimmed)) return true;
  return m_parent && m_parent->Kind() != ElementKind::List && m_parent->Kind() != ElementKind::Header &&
         m_parent->LooksDisabled();
}

bool CElement::HoldsPointer() const {
  CWindow* window = Window();
  const CElement* element = window ? window->Input().Hovered() : nullptr;
  if (!element || !(element->m_stateBits & kStateHover)) return false;
  while (element && element != this && !element->IsLine()) element = element->m_parent;
  return element == this;
}

Look CElement::CurrentLook() const {
  Look look{.check = m_stateBits & kStateSelected ? kChecked : m_check};
  // The label or picture of something clickable shows that thing's mood.
  const bool follows = m_parent && !IsClickTarget() && Kind() != ElementKind::Frame;
  const DWORD state = follows ? m_parent->m_stateBits : m_stateBits;
  if (LooksDisabled()) {
    look.mood = Mood::Disabled;
  } else if (state & kStateHover) {
    look.mood = state & kStatePressed ? Mood::Pressed : Mood::Hover;
  } else if (m_children.Count() > 0 && HoldsPointer()) {
    look.mood = Mood::Hover;
  }
  return look;
}

bool CElement::HasHoverLook() const {
  return m_skin->fill.hover || m_skin->border.hover || m_textStyle->color.hover ||
         (m_image && m_image->Source().states > 1);
}

bool CElement::ReactsToHover() const {
  if (HasHoverLook()) return true;
  if (Kind() == ElementKind::List) return false;
  for (size_t index = 0; index < m_children.Count(); ++index) {
    if (m_children.At(index).HasHoverLook()) return true;
  }
  return false;
}

void CElement::PaintImage(CCanvas& canvas, const RECT& bounds, Frame frame, Fit fit) const {
  const SIZE room{win::Width(bounds), win::Height(bounds)};
  const SIZE size = fit == Fit::Stretch ? room : m_image->NaturalSize(frame.count);
  if (size.cx <= 0 || size.cy <= 0) return;
  const POINT at{bounds.left + (fit == Fit::Left ? 0 : (room.cx - size.cx) / 2), bounds.top + (room.cy - size.cy) / 2};
  canvas.DrawBitmap(m_image->Render(frame, size), at);
}

void CElement::PaintText(CCanvas& canvas, const RECT& rect) const {
  if (m_text.empty()) return;
  const TextLook look{m_textStyle->font, m_textStyle->color.For(CurrentLook())};
  // A text is laid out again only when it or its look changed; its lines are kept for the width it was drawn at.
  if (!m_layout || !m_layout->IsFor(m_text, look)) m_layout.emplace(m_text, look);
  m_layout->Draw(canvas, rect, m_formatBits, m_textStyle->alignTop);
}

void CElement::PaintContent(CCanvas& canvas, const RECT& bounds) {
  if (m_image) PaintImage(canvas, bounds, FrameFor(*m_image, CurrentLook()), m_image->Source().fit);
  PaintText(canvas, Padded(bounds));
}

std::pair<size_t, size_t> CElement::MembersBetween(Slot slot, LONG top, LONG bottom) {
  CChildList& members = Members(slot);
  const Arrangement how = ArrangementOf(slot);
  if (how.layout != Layout::Free) members.ArrangeAll(how);
  return how.layout == Layout::Stack ? members.Between(top, bottom) : std::pair<size_t, size_t>(0, members.Count());
}

void CElement::PaintMembers(CCanvas& canvas, Slot slot, const RECT& bounds) {
  const CChildList& members = Members(slot);
  if (members.Count() == 0) return;
  const POINT origin = OriginOf(slot, bounds);
  const auto [first, last] = MembersBetween(slot, canvas.Clip().top - origin.y, canvas.Clip().bottom - origin.y);
  for (const Layer layer : {Layer::Back, Layer::Normal, Layer::Front}) {
    // A control that draws itself runs foreign code, which could change the list.
    for (size_t index = first; index < std::min(last, members.Count()); ++index) {
      if (members.At(index).m_definition.layer == layer) ComPtr<CElement>(&members.At(index))->Paint(canvas, origin);
    }
  }
}

void CElement::Paint(CCanvas& canvas, POINT origin) {
  if (!IsVisible() || m_alpha == 0) return;
  const RECT bounds = win::Offset(m_rect, origin.x, origin.y);
  if (IsOpen()) PaintMembers(canvas, Slot::Line, bounds);

  const auto clip = canvas.ClipTo(bounds);
  if (canvas.IsClippedAway()) return;
  m_scroll = ScrollPosition();
  const WORD alpha = m_alpha;
  const Bitmap backdrop = alpha < kOpaque ? canvas.CopyClip() : Bitmap();
  canvas.DrawBox(bounds, m_skin->BoxFor(CurrentLook()));
  PaintContent(canvas, bounds);
  PaintMembers(canvas, Slot::Child, bounds);
  PaintOverlay(canvas, bounds);
  if (CWindow* window = IsTabStop() ? Window() : nullptr; window && window->Input().ShowsFocusOn(*this)) {
    PaintFocusRing(canvas, bounds, m_skin->radius);
  }
  if (alpha < kOpaque) canvas.FadeOver(backdrop, alpha);
}

bool CElement::TakesClicks() const {
  const bool isRow = m_parent && (IsLine() || m_parent->Kind() == ElementKind::List);
  return isRow || m_definition.command != Command::None || m_definition.dragsWindow;
}

bool CElement::StopsMouse() const {
  return m_image || AlphaOf(m_skin->fill.normal) != 0;
}

CElement* CElement::MemberAt(POINT point, Slot slot, const RECT& bounds) {
  const POINT origin = OriginOf(slot, bounds);
  const auto [first, last] = MembersBetween(slot, point.y - origin.y, point.y - origin.y + 1);
  for (const Layer layer : {Layer::Front, Layer::Normal, Layer::Back}) {
    for (size_t index = last; index > first; --index) {
      CElement& member = Members(slot).At(index - 1);
      if (CElement* found = member.m_definition.layer == layer ? member.ElementAt(point, origin) : nullptr) {
        return found;
      }
    }
  }
  return nullptr;
}

CElement* CElement::ElementAt(POINT point, POINT origin) {
  if (!IsVisible() || m_definition.mouse == MouseUse::Ignore) return nullptr;
  const RECT bounds = win::Offset(m_rect, origin.x, origin.y);
  if (!PtInRect(&bounds, point)) return IsOpen() ? MemberAt(point, Slot::Line, bounds) : nullptr;
  if (HasOverlayAt(point, bounds)) return this;
  if (CElement* child = MemberAt(point, Slot::Child, bounds)) return child;
  return m_definition.mouse == MouseUse::Block || IsClickTarget() || !m_tip.empty() || StopsMouse() ? this : nullptr;
}

}  // namespace vistrel
