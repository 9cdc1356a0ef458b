/*
 * Shows findings as rows copied from a template element and lets the user pick among them. m_rows
 * pairs each finding with its row element, and Add, Remove and Clear change it together with the
 * list element, so the two must stay in step. Clicks and hover changes arrive through the adviser:
 * the constructor subscribes the list and the scroll buttons, and Add subscribes each new row and
 * its box. The check callback carries no argument, because the boxes themselves hold the choice
 * and GetCheckedFindings reads them.
 */
#include "page/panels/RemainingList.h"

#include <algorithm>

#include "core/ui/ElementFactory.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/ResourceTable.h"
#include "page/animation/TimedAnimations.h"
#include "page/list/ItemIconPath.h"
#include "page/panels/FindingIcon.h"
#include "page/panels/HeldFindings.h"
#include "page/panels/PanelGeometry.h"

namespace tidex {
namespace {

enum class Id {
  List = 6208,
  Row = 6209,
  CheckBox = 6210,
  Name = 6211,
  Amount = 6212,
  Icon = 6213,
  ScrollUp = 6224,
  ScrollDown = 6225,
  HoverHint = 6329,
  Spinner = 6331,
};

constexpr int kIconPixels = 32;
constexpr int kHoverHintAnimation = 107;
constexpr WORD kPageScrollPosition = 0x30;
// Eight entries of 80 ms make one pass through the frames last 640 ms.
constexpr UINT kSpinnerFrameMs[] = {80, 80, 80, 80, 80, 80, 80, 80};

// A path with IDR_ in it names a picture of the common image table. Other paths go through the
// icon cache at the size of a row's icon.
void ShowIcon(const CElement& picture, IItem* finding) {
  if (!picture) return;
  const std::wstring path = GetItemIconPath(finding);
  if (path.find(L"IDR_") != path.npos) {
    picture.SetImage(GetCommonImage(path));
  } else {
    ShowCachedIcon(picture, path, kIconPixels);
  }
}

// Visibility is set before the cast, so an element that is no picture is still shown or hidden.
// Play gets the same flag, which ties the animation to the visible state.
void ShowSpinner(const CElement& spinner, bool show) {
  ShowElement(spinner, show);
  const auto picture = spinner.As<Isite_picture>();
  if (!picture) return;
  picture->SetImage(GetCommonImage(L"IDR_LOADING_GREEN_PNG"));
  picture->SetFrames(kSpinnerFrameMs, std::size(kSpinnerFrameMs));
  picture->Play(show);
}

// Text, spinner and check box change together, so a row is either busy or selectable. With busy
// false the remaining amount is read again, which also brings the number up to date after a
// partial clean.
void ShowRowState(const CElement& row, IItem* finding, bool busy) {
  SetElementText(row.Find(Id::Amount),
                 busy ? LoadStringByName(L"IDS_CLOSE_TEXT")
                      : FormatResultAmount(GetRemainingAmount(finding), finding->GetUnit(), finding));
  ShowSpinner(row.Find(Id::Spinner), busy);
  ShowElement(row.Find(Id::CheckBox), !busy);
}

}  // namespace

CRemainingList::CRemainingList(const CElement& panel, std::function<void()> onCheckChanged)
    : m_onCheckChanged(std::move(onCheckChanged)),
      m_rowTemplate(panel.Find(Id::Row)),
      m_scrollUp(panel.Find(Id::ScrollUp)),
      m_scrollDown(panel.Find(Id::ScrollDown)),
      m_hoverHint(panel.Find(Id::HoverHint)) {
  m_list.SetupListSite(panel.Find(Id::List));
  ShowElement(m_hoverHint, false);
  for (const CElement& source : {m_list.Element(), m_scrollUp, m_scrollDown}) m_adviser.Advise(source, *this);
}

void CRemainingList::Add(IItem* finding) {
  // An empty element, whether the list or the copy of the template is lacking, ends the call
  // before m_rows is touched. A finding is therefore recorded only together with a row.
  const CElement row = m_list.Element() ? CreateSiteFrameControl(m_rowTemplate) : CElement();
  if (!row) return;
  m_list.AppendChildSite(row);
  m_rows.push_back({finding, row});
  AdviseElement(row, *this);
  if (const CElement box = row.Find(Id::CheckBox)) {
    box.SetImage(GetCommonImage(L"IDR_CHECKBOX_BUTTON"));
    box.SetChecked(true);
    AdviseElement(box, *this);
  }
  ShowIcon(row.Find(Id::Icon), finding);
  SetElementText(row.Find(Id::Name), finding->GetName());
  ShowRowState(row, finding, false);
  row.Show();
}

void CRemainingList::Remove(IItem* finding) {
  const auto row = std::ranges::find_if(m_rows, [finding](const Row& row) { return row.finding == finding; });
  if (row == m_rows.end()) return;
  // The element goes first: erase destroys the Row that holds it and makes the iterator invalid.
  m_list.RemoveChildSite(row->element);
  m_rows.erase(row);
}

void CRemainingList::Clear() {
  m_rows.clear();
  if (const CElement& list = m_list.Element()) {
    list.RemoveAll();
    list.Relayout();
  }
}

// The state comes from the boxes and not from the findings' own check. Findings are returned in
// the order in which they were added, and a row without a box is left out.
ItemList CRemainingList::GetCheckedFindings() const {
  ItemList findings;
  for (const Row& row : m_rows) {
    if (const CElement box = row.element.Find(Id::CheckBox); box && box.IsChecked()) findings.push_back(row.finding);
  }
  return findings;
}

// Disabling does more than grey the list: OnSiteStateEvent answers E_ABORT while the list is
// disabled, so rows do not react to hovering either.
void CRemainingList::Enable(bool enable) {
  const CElement& list = m_list.Element();
  if (!list) return;
  list.SetDisabled(!enable);
  if (enable && !m_pagedByButtons) {
    list.SetAttribute(vistrel::kAttributeScrollBarAlpha, vistrel::kOpaque);
  } else {
    SetListSiteAttribute2033(list);
  }
}

void CRemainingList::SetBusy(IItem* finding, bool busy) {
  for (const Row& row : m_rows) {
    if (row.finding == finding) ShowRowState(row.element, finding, busy);
  }
}

HRESULT CRemainingList::OnSiteCommand(ElementId id, const CElement& sender) {
  if (!sender) return S_OK;
  if (id == Id::Row || id == Id::CheckBox) OnRemainingCheck(sender);
  if (id == Id::ScrollUp) OnScrollUp();
  if (id == Id::ScrollDown) OnScrollDown();
  return S_OK;
}

void CRemainingList::OnRemainingCheck(const CElement& sender) {
  // A box that was clicked itself has toggled already.
  if (const CElement box = sender.Find(Id::CheckBox); box && sender.Id() == Id::Row) box.SetChecked(!box.IsChecked());
  // Called after the toggle, so that GetCheckedFindings already gives the new choice if the
  // callback asks for it.
  m_onCheckChanged();
}

void CRemainingList::OnScrollUp() {
  ScrollByPage(SB_PAGEUP);
}

void CRemainingList::OnScrollDown() {
  SCROLLINFO info{.cbSize = sizeof(info), .fMask = SIF_ALL};
  const CElement& list = m_list.Element();
  // The last reachable position is nMax - nPage + 1. With nMax 99 and nPage 20 that is 80: at 79
  // the sum is 99 and a page down is sent, at 80 it is 100 and nothing happens.
  if (list && SUCCEEDED(list->GetScrollInfo(&info)) && info.nPos + static_cast<int>(info.nPage) <= info.nMax) {
    ScrollByPage(SB_PAGEDOWN);
  }
}

void CRemainingList::ScrollByPage(WORD request) {
  const CElement bar = m_list.GetScrollBarSite();
  LRESULT ignored = 0;
  if (bar) bar->SendSiteMessage(WM_VSCROLL, MAKEWPARAM(request, kPageScrollPosition), 0, &ignored);
}

HRESULT CRemainingList::OnSiteStateEvent(StateChange change, const CElement& sender) {
  const CElement& list = m_list.Element();
  if (list && list.IsDisabled()) return E_ABORT;
  const bool hovered = change.Gained(vistrel::kStateHover);
  if (!sender || (!hovered && !change.Lost(vistrel::kStateHover))) return S_OK;
  if (sender.Id() == Id::Row) sender.SetImage(hovered ? GetCommonImage(L"IDR_RST_RUN_BK") : vistrel::kNoImage);
  if (sender.Id() == Id::Row || sender.Id() == Id::List) UpdateListHover(hovered);
  return S_OK;
}

void CRemainingList::UpdateListHover(bool hovered) {
  if (!m_pagedByButtons || !m_scrollUp || !m_scrollDown || !m_hoverHint) return;
  const RECT rect = m_list.GetSiteRect();
  if (PtInRect(&rect, GetCursorInWindowOf(m_list.Element()))) return;
  m_scrollUp.Show(!hovered);
  m_scrollDown.Show(!hovered);
  m_hoverHint.Show(hovered);
  FadeHoverHint(hovered);
}

void CRemainingList::FadeHoverHint(bool fade) {
  if (fade) {
    m_animations.Run(kHoverHintAnimation, std::make_unique<CAnimationStyleFadeInOutCycle>(m_hoverHint));
  } else {
    m_animations.Remove(kHoverHintAnimation);
  }
}

}  // namespace tidex
