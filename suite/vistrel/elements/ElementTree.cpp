#include <algorithm>

#include "vistrel/elements/Element.h"
#include "vistrel/window/Window.h"
#include "win/Geometry.h"

namespace vistrel {
namespace {

// Stands for the end of a row's lines wherever measuring them would cost too much; the list clips it.
constexpr LONG kFarBelow = 1 << 28;

Anchor AnchorOf(bool nearEdge, bool farEdge) {
  if (!farEdge) return Anchor::Near;
  return nearEdge ? Anchor::Stretch : Anchor::Far;
}

void Follow(Anchor anchor, LONG before, LONG after, LONG& start, LONG& end) {
  const LONG shift = anchor == Anchor::Center ? after / 2 - before / 2 : after - before;
  if (anchor == Anchor::Far || anchor == Anchor::Center) start += shift;
  if (anchor != Anchor::Near) end += shift;
}

// The start and length of an arranged element across the arranged direction.
std::pair<LONG, LONG> Across(Anchor anchor, LONG length, LONG start, LONG end) {
  switch (anchor) {
    case Anchor::Stretch:
      return {start, end - start};
    case Anchor::Center:
      return {start + (end - start - length) / 2, length};
    case Anchor::Far:
      return {end - length, length};
    default:
      return {start, length};
  }
}

}  // namespace

CElement& CElement::Top() {
  return m_parent ? m_parent->Top() : *this;
}

CWindow* CElement::Window() const {
  return m_parent ? m_parent->Window() : m_window;
}

bool CElement::Contains(const CElement* element) const {
  while (element && element != this) element = element->m_parent;
  return element != nullptr;
}

void CElement::Attach(CElement& element, Slot slot, size_t index) {
  Members(slot).Insert(index, element);
  element.m_parent = this;
  element.m_slot = slot;
  element.ExtentChanged();
  element.Invalidate();
  element.OnAttached();
}

bool CElement::Adopt(CElement& element, Slot slot, size_t index) {
  if (element.Contains(this) || element.m_window) return false;
  const ComPtr<CElement> alive(&element);
  element.Detach();
  if (slot == Slot::Child && m_definition.layout == Layout::Free) {
    const POINT origin = OriginOf(slot, Bounds());
    OffsetRect(&element.m_rect, -origin.x, -origin.y);
  }
  Attach(element, slot, index);
  return true;
}

bool CElement::AdoptAsDefined(CElement& element) {
  if (element.m_parent || element.m_window || element.Contains(this)) return Adopt(element, Slot::Child);
  if (m_definition.layout == Layout::Free) element.FollowParent(element.m_definition.parentSize, Size());
  Attach(element, Slot::Child, SIZE_MAX);
  return true;
}

void CElement::Detach() {
  if (!m_parent) return;
  const ComPtr<CElement> alive(this);
  if (CWindow* window = Window()) window->Input().Forget(*this);
  const RECT bounds = Bounds();
  Invalidate();
  ExtentChanged();
  std::exchange(m_parent, nullptr)->Members(m_slot).Erase(*this);
  m_slot = Slot::Child;
  m_rect = bounds;
}

void CElement::RemoveAllChildren() {
  m_scroll = 0;
  while (m_children.Count() > 0) m_children.At(m_children.Count() - 1).Detach();
}

CElement* CElement::Find(WORD id, bool nested) {
  if (nested) {
    if (m_definition.pageRoot && m_id == id) return this;
    // The rows of lists come last: there may be thousands, and they repeat the ids of their template.
    CElement* found = FindBelow(id, false);
    return found ? found : FindBelow(id, true);
  }
  for (size_t index = 0; index < m_children.Count(); ++index) {
    if (m_children.At(index).m_id == id) return &m_children.At(index);
  }
  return nullptr;
}

CElement* CElement::FindBelow(WORD id, bool insideLists) {
  for (const CChildList* list : {&m_children, &m_lines}) {
    for (size_t index = 0; index < list->Count(); ++index) {
      if (list->At(index).m_id == id) return &list->At(index);
    }
    for (size_t index = 0; index < list->Count(); ++index) {
      CElement& member = list->At(index);
      if (!insideLists && member.Kind() == ElementKind::List) continue;
      if (CElement* found = member.FindBelow(id, insideLists)) return found;
    }
  }
  return nullptr;
}

SIZE CElement::Size() const {
  return {win::Width(m_rect), win::Height(m_rect)};
}

bool CElement::IsArrangedByParent() const {
  return m_parent && (IsLine() || m_parent->m_definition.layout != Layout::Free);
}

Arrangement CElement::ArrangementOf(Slot slot) const {
  const RECT whole = win::MakeRect(0, 0, Size().cx, Size().cy);
  if (slot == Slot::Line) return {Layout::Stack, whole, 0};
  return {m_definition.layout, Padded(whole), m_definition.gap};
}

LONG CElement::TakePlace(const Arrangement& how, LONG start) {
  const SIZE size = Size();
  if (how.layout == Layout::Row) {
    const auto [top, height] = Across(m_vertical, size.cy, how.area.top, how.area.bottom);
    ApplyRect(win::MakeRect(start + m_definition.indent, top, size.cx, height));
    return std::max<LONG>(0, m_definition.indent + size.cx);
  }
  const auto [left, width] = Across(m_horizontal, size.cx, how.area.left + m_definition.indent, how.area.right);
  ApplyRect(win::MakeRect(left, start, width, size.cy));
  return std::max<LONG>(0, size.cy) + (IsOpen() ? m_lines.ArrangeAll(ArrangementOf(Slot::Line)) : 0);
}

POINT CElement::OriginOf(Slot slot, const RECT& bounds) {
  return slot == Slot::Line ? POINT{bounds.left, bounds.bottom} : POINT{bounds.left, bounds.top - ScrollPosition()};
}

RECT CElement::Bounds() {
  if (!m_parent) return m_rect;
  const POINT origin = m_parent->OriginOf(m_slot, m_parent->Bounds());
  if (IsArrangedByParent()) m_parent->Members(m_slot).ArrangeFirst(Index() + 1, m_parent->ArrangementOf(m_slot));
  return win::Offset(m_rect, origin.x, origin.y);
}

RECT CElement::VisibleBounds() {
  RECT visible = Bounds();
  for (CElement* element = this; element->m_parent; element = element->m_parent) {
    const RECT parent = element->m_parent->Bounds();
    if (!element->IsLine()) IntersectRect(&visible, &visible, &parent);
  }
  return visible;
}

void CElement::MoveTo(const RECT& bounds) {
  const RECT current = Bounds();
  ChangeRect(win::Offset(bounds, m_rect.left - current.left, m_rect.top - current.top));
}

void CElement::ChangeRect(const RECT& rect) {
  if (EqualRect(&rect, &m_rect)) return;
  Invalidate();
  ApplyRect(rect);
  ExtentChanged();
  Invalidate();
}

void CElement::ApplyRect(const RECT& rect) {
  const SIZE before = Size();
  m_rect = rect;
  const SIZE after = Size();
  if (before.cx == after.cx && before.cy == after.cy) return;
  if (before.cx != after.cx) m_lines.UnarrangeFrom(0);
  if (m_definition.layout != Layout::Free) return m_children.UnarrangeFrom(0);
  for (size_t index = 0; index < m_children.Count(); ++index) m_children.At(index).FollowParent(before, after);
}

void CElement::FollowParent(SIZE before, SIZE after) {
  RECT rect = m_rect;
  Follow(m_horizontal, before.cx, after.cx, rect.left, rect.right);
  Follow(m_vertical, before.cy, after.cy, rect.top, rect.bottom);
  ApplyRect(rect);
}

void CElement::FollowEdges(DWORD anchors) {
  m_horizontal = AnchorOf(anchors & kAnchorLeft, anchors & kAnchorRight);
  m_vertical = AnchorOf(anchors & kAnchorTop, anchors & kAnchorBottom);
}

void CElement::ExtentChanged() {
  if (!IsArrangedByParent()) return;
  m_parent->Members(m_slot).UnarrangeFrom(Index());
  IsLine() ? m_parent->ExtentChanged() : m_parent->Invalidate();
}

LONG CElement::ContentHeight() {
  if (m_definition.layout == Layout::Stack) {
    return m_children.ArrangeAll(ArrangementOf(Slot::Child)) + m_skin->padding.bottom;
  }
  LONG bottom = 0;
  for (size_t index = 0; index < m_children.Count(); ++index) {
    if (m_children.At(index).IsVisible()) bottom = std::max(bottom, m_children.At(index).m_rect.bottom);
  }
  return bottom;
}

LONG CElement::ScrollPosition() {
  const bool stacked = m_definition.layout == Layout::Stack;
  if (m_scroll == 0 || (stacked && m_children.Reaches(m_scroll + Size().cy, ArrangementOf(Slot::Child))))
    return m_scroll;
  // Not stored: content that shrinks and grows again before it is painted leaves the position where it was.
  return std::clamp<LONG>(ContentHeight() - Size().cy, 0, m_scroll);
}

void CElement::ScrollTo(LONG position) {
  const LONG before = std::exchange(m_scroll, std::max<LONG>(0, position));
  m_scroll = ScrollPosition();
  if (m_scroll != before) Invalidate();
}

void CElement::ScrollIntoView(CElement& descendant) {
  const RECT view = Bounds();
  const RECT wanted = descendant.Bounds();
  const LONG below = std::max<LONG>(0, wanted.bottom - view.bottom);
  ScrollTo(ScrollPosition() + std::min(below, wanted.top - view.top));
}

void CElement::Invalidate() {
  // This must not arrange anything, so a place that is not known yet counts as all of the parent.
  const auto wholeOf = [](const CElement& element) {
    const bool showsLines = element.IsOpen() && element.m_lines.Count() > 0;
    return win::MakeRect(0, 0, element.Size().cx, showsLines ? kFarBelow : element.Size().cy);
  };
  RECT dirty = wholeOf(*this);
  for (CElement* element = this; element->IsVisible(); element = element->m_parent) {
    OffsetRect(&dirty, element->m_rect.left, element->m_rect.top);
    CElement* parent = element->m_parent;
    if (!parent) {
      if (element->m_window) element->m_window->Invalidate(dirty);
      return;
    }
    if (element->IsLine() && !parent->IsOpen()) return;
    const RECT whole = wholeOf(*parent);
    if (element->IsArrangedByParent() && !parent->Members(element->m_slot).IsArranged()) {
      dirty = whole;
    } else {
      OffsetRect(&dirty, 0, element->IsLine() ? parent->Size().cy : -parent->ScrollPosition());
      if (!IntersectRect(&dirty, &dirty, &whole)) return;
    }
  }
}

}  // namespace vistrel
