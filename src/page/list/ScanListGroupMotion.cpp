// How a group moves: growing in, expanding and collapsing, the drawer, and leaving tile by tile during a clean.
// Heights are never added up step by step: whenever something comes to rest, they are taken from the lines again.
#include <algorithm>
#include <utility>

#include "core/threads/DelayItemMgr.h"
#include "core/ui/Dpi.h"
#include "core/ui/ElementHelpers.h"
#include "core/usage/ClickStat.h"
#include "page/animation/TimedAnimations.h"
#include "page/list/ScanList.h"
#include "page/list/ScanListGroup.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

// The growth times of a new group's header and of each new line of tiles. Only a line's growth
// holds back the queue.
constexpr int kHeaderGrowMs = 800;
constexpr int kLineGrowMs = 500;

constexpr int kFadeOutStartAlpha = 250;
constexpr int kFadeOutEndAlpha = 55;
constexpr int kFadeOutMs = 60;

// A collapsed group ends this many pixels above its first line.
constexpr int kCollapsedGap = 12;

// The top edge stays put and only the bottom moves, so growth starts from and shrinking ends at
// height 0.
constexpr RECT WithHeight(const RECT& rect, LONG height) {
  return win::MakeRect(rect.left, rect.top, win::Width(rect), height);
}

template <class Owned, class Object>
void Destroy(std::vector<std::unique_ptr<Owned>>& owners, const Object* object) {
  std::erase_if(owners, [object](const auto& owner) { return owner.get() == object; });
}

}  // namespace

// Measured from the header's top, by the current value of m_expanded. With the header at 100, the
// tile area from 150 to 350 and a drawer margin of 10, the result is 260 expanded and, at a scale
// of 100 percent, 38 collapsed.
LONG CScanListGroup::GetRestingHeight() const {
  const RECT area = m_area.Rect();
  const LONG bottom = m_expanded ? area.bottom + m_drawer.GetMargin() : area.top - ScaleForDpi(kCollapsedGap);
  return bottom - GetElement().Rect().top;
}

void CScanListGroup::FitToLines() {
  m_area.Fit();
  // A header that is growing, being resized or shrinking away gets its height from its animation;
  // setting it here as well would make it jump. Code that ends a growth or a resize must clear its
  // member before calling this.
  const bool headerMoves = m_headerGrowth || m_resize || m_leaving;
  if (!headerMoves) SetElementHeight(GetElement(), GetRestingHeight());
  m_listElement.Relayout();
}

void CScanListGroup::ScrollIntoView() {
  const LONG below = GetElement().Rect().bottom - m_listElement.Rect().bottom;
  if (below > 0) m_listElement.SetScrollPos(m_listElement.ScrollPos() + below);
}

// Holds are counted because several lines can move at once. Each is paired with the ReleaseQueue
// that OnAnimateEnd calls when the movement ends.
void CScanListGroup::HoldQueue() {
  ++m_queueHolds;
  CDelayItemMgr::GetInstance().EnsureEvent();
}

void CScanListGroup::ReleaseQueue() {
  --m_queueHolds;
  CDelayItemMgr::GetInstance().SignalEvent();
}

void CScanListGroup::GrowHeader() {
  m_headerGrowth = StartGrowth(ListAnimation::HeaderGrow, GetElement(), kHeaderGrowMs);
  m_listElement.Relayout();
}

void CScanListGroup::GrowLine(const CElement& line) {
  m_lineGrowths.push_back(StartGrowth(ListAnimation::LineGrow, line, kLineGrowMs));
  HoldQueue();
}

std::unique_ptr<CAnimationStyleResizeNB> CScanListGroup::StartGrowth(ListAnimation kind, const CElement& element,
                                                                     int durationMs) {
  // The element must already have its final size, because the rectangle it has now becomes the
  // target. The caller keeps the returned object until the growth ends.
  const RECT full = element.Rect();
  auto growth = std::make_unique<CAnimationStyleResizeNB>(element, WithHeight(full, 0), full, durationMs);
  growth->SetId(TakeAnimationId(kind));
  growth->SetCallback(this);
  growth->Start();
  return growth;
}

void CScanListGroup::SetExpanded(bool expanded, bool animate) {
  FinishResize();
  if (expanded == m_expanded || m_area.IsEmpty()) return;
  // Must change before GetRestingHeight is called below, which picks the target height by it.
  m_expanded = expanded;
  // Mends a separator that went to the end of the list after a collapse: it stays under its group, shown or hidden.
  ShowElement(*m_separator, expanded);
  m_header->ShowExpandButton(expanded);
  UpdateHiddenCountText();
  StartResize(expanded ? ListAnimation::Expand : ListAnimation::Collapse, GetRestingHeight(), animate);
}

void CScanListGroup::OnMoreRowClicked(bool expanded, int column) {
  if (expanded) {
    OpenDrawer(column);
  } else {
    CloseDrawer();
  }
}

// From the drawer's own last tile, whose state means nothing.
void CScanListGroup::OnMoreClicked(const std::wstring& /*key*/, bool /*expanded*/, int column) {
  OpenDrawer(column);
  GetClickStat().ReportClick(L"more_2");
}

void CScanListGroup::OpenDrawer(int column) {
  FinishResize();
  if (!m_expanded) return;
  m_drawer.ShowNextBatch(m_hiddenRows, column);
  if (m_moreRow) m_moreRow->SetState(m_drawer.IsOpen() ? RowState::Expanded : RowState::Collapsed);
  StartResize(ListAnimation::Expand, GetRestingHeight(), /*animate=*/true);
}

void CScanListGroup::CloseDrawer() {
  FinishResize();
  // Mends a header shrunk twice by the drawer's lines: a close ends at the height before the drawer.
  if (m_drawer.IsOpen()) StartResize(ListAnimation::Collapse, m_drawer.GetHeightBefore(), /*animate=*/true);
}

void CScanListGroup::StartResize(ListAnimation kind, LONG height, bool animate) {
  m_resize = Resize{kind, TakeAnimationId(kind)};
  if (m_moreRow) m_moreRow->SetHoverEnabled(false);
  EnableExpandControls(false);
  m_drawer.ShowPutAwayButton(false);

  const RECT rect = GetElement().Rect();
  auto resize = std::make_unique<CAnimationStyleResize>(GetElement(), rect, WithHeight(rect, height));
  // Without a running animation no OnAnimateEnd would come, and the controls switched off above
  // would stay off.
  if (!animate || !m_animations.Run(m_resize->id, std::move(resize))) FinishResize();
}

// Also cuts a running resize short, so that a new request starts from a group at rest.
void CScanListGroup::FinishResize() {
  // Emptied first: FitToLines below sets the header's height only when no resize is noted, and a
  // nested call finds nothing left to do.
  const std::optional<Resize> resize = std::exchange(m_resize, std::nullopt);
  if (!resize) return;
  m_animations.Remove(resize->id);
  // The drawer stays open while the header shrinks and closes only here. That covers its own
  // closing as well as the collapse of the whole group.
  if (resize->kind == ListAnimation::Collapse && m_drawer.IsOpen()) {
    m_drawer.Close(m_hiddenRows);
    if (m_moreRow) m_moreRow->SetState(RowState::Collapsed);
  }
  if (m_moreRow) m_moreRow->SetHoverEnabled(true);
  EnableExpandControls(true);
  m_drawer.ShowPutAwayButton(true);
  FitToLines();
  if (m_drawer.IsOpen()) ScrollIntoView();
}

// Needs at least one visible row. The row moves to m_fadingRows, so it no longer counts as visible
// but lives until its fade ends.
void CScanListGroup::FadeOutFirstRow() {
  IListItem* row = m_fadingRows.emplace_back(std::move(m_visibleRows.front())).get();
  m_visibleRows.pop_front();
  row->SetState(RowState::Idle);
  // Read now, because a fade that cannot start destroys the row at once. The line tells below
  // whether its last tile has just left: after the seventh of seven, the new front row sits in
  // another line.
  const CElement line = row->GetParentSiteRef();

  auto fade =
      std::make_unique<CAnimationStyleFadeInOut>(row->GetSiteRef(), kFadeOutEndAlpha, kFadeOutStartAlpha, kFadeOutMs);
  fade->SetUserData(row);
  if (!m_animations.Run(TakeAnimationId(ListAnimation::TileFadeOut), std::move(fade))) Destroy(m_fadingRows, row);

  // The last line leaves with the group.
  if (line && !m_visibleRows.empty() && m_visibleRows.front()->GetParentSiteRef() != line) ShrinkLine(line);
}

void CScanListGroup::ShrinkLine(const CElement& line) {
  m_area.ReleaseLine(line);
  m_header->ShowCheckBox(false);
  if (StartShrinking(ListAnimation::LineShrink, line)) return;
  DetachElement(line);
  FitToLines();
}

bool CScanListGroup::ShrinkAway() {
  // Comes before m_leaving is set, since FitToLines leaves the header's height alone from then on.
  FinishResize();
  m_headerGrowth.reset();
  m_leaving = true;
  m_header->HideContent();
  return GetElement().Parent() && StartShrinking(ListAnimation::GroupShrink, GetElement());
}

bool CScanListGroup::StartShrinking(ListAnimation kind, const CElement& element) {
  const RECT rect = element.Rect();
  auto shrink = std::make_unique<CAnimationStyleResize>(element, rect, WithHeight(rect, 0));
  // The queue is held only for a shrink that runs, because only that one has an end to release it.
  if (!m_animations.Run(TakeAnimationId(kind), std::move(shrink))) return false;
  HoldQueue();
  return true;
}

void CScanListGroup::OnAnimateStep(IAnimationStyle& /*style*/, int id) {
  const auto kind = GetAnimationKind(id);
  if (kind == ListAnimation::TileFadeOut) return;
  FitToLines();
  if (kind == ListAnimation::Expand && m_drawer.IsOpen()) ScrollIntoView();
}

void CScanListGroup::OnAnimateEnd(IAnimationStyle& style, int id, AnimationEnd /*end*/) {
  // Throws for an id without a kind, so whatever reports here must carry one from TakeAnimationId.
  switch (GetAnimationKind(id).value()) {
    case ListAnimation::HeaderGrow:
      // The growth is dropped before FitToLines, which would otherwise skip the header, and before
      // the owner is told, so that IsGrowingIn already answers false.
      m_headerGrowth.reset();
      FitToLines();
      if (m_owner) m_owner->OnGroupAnimationDone();
      break;
    case ListAnimation::LineGrow:
      ReleaseQueue();
      // This destroys the style that is reporting, so `style` must not be used after it.
      Destroy(m_lineGrowths, &style);
      FitToLines();
      break;
    case ListAnimation::Expand:
    case ListAnimation::Collapse:
      FinishResize();
      break;
    case ListAnimation::TileFadeOut:
      Destroy(m_fadingRows, style.GetUserData());
      break;
    case ListAnimation::LineShrink:
      ReleaseQueue();
      DetachElement(style.GetSite());
      FitToLines();
      break;
    case ListAnimation::GroupShrink:
      ReleaseQueue();
      // The group is destroyed here, so the queue is released first and no member may be touched
      // afterwards.
      m_list.DestroyLeavingGroup(this);
      break;
    case ListAnimation::TileFadeIn:  // the row's own
      break;
  }
}

}  // namespace tidex
