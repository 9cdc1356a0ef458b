/*
 * Scrolls a list by pointer, wheel, keys and messages, paints its bar over the content, and folds
 * and sorts its rows. Input ends in ScrollTo, with Scroll translating the SB_ requests; thumb
 * geometry is worked out afresh from the scroll position whenever it is needed. Rows report clicks
 * and folds to the list, which sends them on as WM_NOTIFY through Notify. CScrollBar stands in for
 * the painted bar and forwards to its list, and CHeader draws dividers between its columns.
 */
#include "vistrel/elements/List.h"

#include <algorithm>

#include "vistrel/com/Site.h"
#include "vistrel/draw/Scale.h"
#include "vistrel/theme/Theme.h"
#include "vistrel/window/Window.h"
#include "win/Geometry.h"

namespace vistrel {
namespace {

constexpr int kBarWidth = 10;
constexpr int kThumbInset = 2;
constexpr int kShortestThumb = 28;
constexpr int kLineStep = 24;
constexpr int kLinesPerNotch = 3;

// A merge sort of our own, because the standard ones demand a strict order and a sort callback need not give one.
void MergeSort(std::span<ComPtr<CElement>> rows, Isite_sort& order) {
  if (rows.size() < 2) return;
  const size_t half = rows.size() / 2;
  MergeSort(rows.first(half), order);
  MergeSort(rows.subspan(half), order);
  // Only the left half needs a copy. While left rows remain, `out` stays behind `right`, so no
  // unread row is overwritten; once they run out, the rest of the right half is already in place.
  // Each step takes one row from one half, so even a contradictory callback cannot lose a row or
  // run past the end.
  const std::vector<ComPtr<CElement>> left(rows.begin(), rows.begin() + half);
  auto right = rows.begin() + half;
  auto out = rows.begin();
  for (auto next = left.begin(); next != left.end();) {
    // The right row goes first only when it compares lower, so equal rows keep their order.
    const bool rightFirst = right != rows.end() && order.Compare(&(*right)->Site(), &(*next)->Site()) < 0;
    *out++ = rightFirst ? *right++ : *next++;
  }
}

std::optional<int> ScrollRequestOf(WPARAM key) {
  switch (key) {
    case VK_UP:
      return SB_LINEUP;
    case VK_DOWN:
      return SB_LINEDOWN;
    case VK_PRIOR:
      return SB_PAGEUP;
    case VK_NEXT:
      return SB_PAGEDOWN;
    case VK_HOME:
      return SB_TOP;
    case VK_END:
      return SB_BOTTOM;
    default:
      return std::nullopt;
  }
}

}  // namespace

CList::CList(Isite& site, const Definition& definition)
    : CElementWith(site, definition), m_barMargin(Scale(kThumbInset)) {}

CList* CList::Around(CElement* element) {
  while (element && element->Kind() != ElementKind::List) element = element->Parent();
  // The loop stops at a list or at null, so the cast fits, and an element outside a list gives
  // null.
  return static_cast<CList*>(element);
}

void CList::ChangeAttribute(LONG number, LONG value, LONG) {
  if (number != kAttributeScrollBarAlpha) return;
  m_barAlpha = std::clamp<LONG>(value, 0, kOpaque);
  Invalidate();
}

void CList::ChangeScrollHint(CElement* hint) {
  m_scrollHint = hint;
  UpdateScrollHint();
}

void CList::UpdateScrollHint() {
  if (!m_scrollHint) return;
  // With a height of 100 and a content of 250, the hint shows up to position 149 and goes at 150,
  // where the end is in view.
  const bool moreBelow = ScrollPosition() + Size().cy < ContentHeight();
  m_scrollHint->ChangeStyleBits(moreBelow ? kStyleVisible : 0, kStyleVisible);
}

RECT CList::TrackOf(const RECT& bounds) const {
  return {bounds.right - Scale(kBarWidth), bounds.top + m_barMargin, bounds.right, bounds.bottom - m_barMargin};
}

RECT CList::ThumbOf(const RECT& bounds) {
  const RECT track = TrackOf(bounds);
  const LONG content = ContentHeight();
  // The divisions here and below need content taller than the list, so callers check ShowsBar
  // first. At a scale of 1, a track of 196, a view of 200 and a content of 1000 give a length of
  // 39. That leaves a travel of 157, and the last position, 800, puts the thumb's end exactly at
  // the track's end.
  const LONG length = std::max(MulDiv(win::Height(track), Size().cy, content), Scale(kShortestThumb));
  const LONG top = track.top + MulDiv(win::Height(track) - length, ScrollPosition(), content - Size().cy);
  return {track.left, top, track.right, top + length};
}

bool CList::HasOverlayAt(POINT point, const RECT& bounds) {
  // Only x is compared, so the margins above and below the track belong to the bar as well.
  return point.x >= TrackOf(bounds).left && ShowsBar();
}

void CList::PaintOverlay(CCanvas& canvas, const RECT& bounds) {
  // Scrolling and content changes do not update the hint themselves; it catches up with the next
  // painting.
  UpdateScrollHint();
  if (!ShowsBar()) return;
  RECT thumb = ThumbOf(bounds);
  InflateRect(&thumb, -Scale(kThumbInset), 0);
  const Style& style = CTheme::Instance().DefaultStyle(nullptr, Tag::ScrollBar);
  // The grip is checked too, because a press on a row also sets the list's pressed state.
  canvas.DrawBox(thumb, style.BoxFor({m_thumbGrip && (StateBits() & kStatePressed) ? Mood::Pressed : Mood::Normal}));
}

void CList::OnPress(POINT point) {
  // Without this, a drag that begins on a row would move the thumb by the grip of an earlier
  // press.
  m_thumbGrip.reset();
  const RECT bounds = Bounds();
  if (!HasOverlayAt(point, bounds)) return;
  const RECT thumb = ThumbOf(bounds);
  if (PtInRect(&thumb, point)) {
    m_thumbGrip = point.y - thumb.top;
  } else {
    Scroll(point.y < thumb.top ? SB_PAGEUP : SB_PAGEDOWN, 0);
  }
}

void CList::OnDrag(POINT point) {
  if (!m_thumbGrip || !ShowsBar()) return;
  const RECT bounds = Bounds();
  const RECT track = TrackOf(bounds);
  // The reverse of ThumbOf: thumb travel is turned back into a scroll position. With a travel of
  // 157, a scroll range of 800, a track top of 2 and a grip of 10, a pointer at 169 gives 157, and
  // so position 800. A travel of 0 would leave nothing to divide by.
  const LONG travel = win::Height(track) - win::Height(ThumbOf(bounds));
  if (travel > 0) ScrollTo(MulDiv(point.y - *m_thumbGrip - track.top, ContentHeight() - Size().cy, travel));
}

// An `amount` of 0 stands for the usual line or page.
void CList::Scroll(int request, LONG amount) {
  const LONG line = amount ? Scale(amount) : Scale(kLineStep);
  const LONG page = amount ? Scale(amount) : Size().cy;
  switch (request) {
    case SB_LINEUP:
      return ScrollTo(ScrollPosition() - line);
    case SB_LINEDOWN:
      return ScrollTo(ScrollPosition() + line);
    case SB_PAGEUP:
      return ScrollTo(ScrollPosition() - page);
    case SB_PAGEDOWN:
      return ScrollTo(ScrollPosition() + page);
    case SB_TOP:
      return ScrollTo(0);
    case SB_BOTTOM:
      return ScrollTo(ContentHeight());
    case SB_THUMBPOSITION:
      // Here the amount is a position and not a step, so it is not scaled, and 0 means the top.
      return ScrollTo(amount);
    default:
      return;
  }
}

bool CList::OnKey(UINT message, WPARAM key, LPARAM) {
  // Only key presses scroll; releases and characters are reported as not handled.
  const auto request = message == WM_KEYDOWN ? ScrollRequestOf(key) : std::nullopt;
  if (request) Scroll(*request, 0);
  return request.has_value();
}

LRESULT CList::OnSiteMessage(UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_VSCROLL) Scroll(LOWORD(wParam), HIWORD(wParam));
  return 0;
}

void CList::OnWheel(int delta) {
  // A positive delta scrolls up. One notch of 120 moves three lines, 72 pixels at a scale of 1,
  // and a finer delta of 40 moves 24.
  ScrollTo(ScrollPosition() - MulDiv(delta, Scale(kLineStep) * kLinesPerNotch, WHEEL_DELTA));
}

bool CList::Notify(CElement& row, UINT code, UINT kind) {
  // Whoever handles the notice may remove the row, which must last until Send returns.
  const ComPtr<CElement> alive(&row);
  Notice notice{{Window() ? Window()->Handle() : nullptr, row.Id(), code}, kind};
  return Send(WM_NOTIFY, reinterpret_cast<WPARAM>(&row.Site()), reinterpret_cast<LPARAM>(&notice));
}

void CList::OnPointerRests(CElement& descendant) {
  // Climbs to the nearest line or direct child of this list. If the climb ends at null, nothing is
  // sent.
  CElement* row = &descendant;
  while (row && row->Parent() != this && !row->IsLine()) row = row->Parent();
  if (row) Notify(*row, Source().tag == Tag::Tree ? kNoticeTreeRowHover : kNoticeListRowHover, 0);
}

void CList::OnChildClicked(CElement& row) {
  if (row.Members(Slot::Line).Count() == 0 || (row.StyleBits() & kStyleNoFold)) return;
  const bool opening = !row.IsOpen();
  // Asks before the state changes, so a sink can still refuse. OnChildFolded reports afterwards,
  // from the state the row then has.
  if (Notify(row, kNoticeRowFolding, opening ? kFoldOpened : kFoldClosed)) {
    row.ChangeStateBits(opening ? kStateOpen : 0, kStateOpen);
  }
}

void CList::OnChildFolded(CElement& row) {
  Notify(row, kNoticeRowFolded, row.IsOpen() ? kFoldOpened : kFoldClosed);
}

STDMETHODIMP CList::SetSortCallback(Isite_sort* callback) {
  // No reference is taken: the callback must stay alive until it is replaced or set to null.
  m_sortCallback = callback;
  return S_OK;
}

STDMETHODIMP CList::Sort() {
  if (!m_sortCallback) return S_FALSE;
  CChildList& rows = Members(Slot::Child);
  const auto before = rows.Snapshot();
  // Sorts a copy, because Compare is foreign code and may add or remove rows. If the children
  // differ afterwards, the result no longer fits them and is dropped.
  auto sorted = before;
  MergeSort(sorted, *m_sortCallback);
  if (rows.Snapshot() != before) return E_UNEXPECTED;
  rows.Reorder(sorted);
  Invalidate();
  return S_OK;
}

ComPtr<CElement> CScrollBar::Of(CList& list) {
  ComPtr<CElement> bar = CreateElement(CTheme::Instance().PlainDefinition(Tag::ScrollBar));
  // The bar holds a reference to its list. Scrolled and OnSiteMessage use it without a null check,
  // so a bar must come from here before they are called.
  static_cast<CScrollBar&>(*bar.Get()).m_list = static_cast<CElement*>(&list);
  return bar;
}

STDMETHODIMP CHeader::InsertColumn(LONG index, Isite* column) {
  // From now on the image serves as the divider between columns and no longer as the background.
  // Nothing resets this.
  m_hasColumns = true;
  return Site().InsertChild(index, column);
}

STDMETHODIMP CHeader::SetDividerWidth(LONG pixels) {
  m_dividerWidth = Scale(pixels);
  Invalidate();
  return S_OK;
}

void CHeader::PaintContent(CCanvas& canvas, const RECT& bounds) {
  if (!m_hasColumns) CElement::PaintContent(canvas, bounds);
}

void CHeader::PaintOverlay(CCanvas& canvas, const RECT& bounds) {
  if (!m_hasColumns || !Image()) return;
  // Without a set width, a divider is as wide as the image naturally is.
  const LONG width = m_dividerWidth.value_or(Image()->NaturalSize(1).cx);
  const CChildList& columns = Members(Slot::Child);
  // Starts at the second column, since a divider stands at a column's left edge: three columns get
  // two.
  for (size_t index = 1; index < columns.Count(); ++index) {
    const LONG left = columns.At(index).Bounds().left;
    PaintImage(canvas, {left, bounds.top, left + width, bounds.bottom}, {}, Image()->Source().fit);
  }
}

}  // namespace vistrel
