/*
 * Rebuilds the list from the engine's categories after a scan and then serves the user's choices
 * in it. ReplayResults queues a first batch of categories; its delivery asks the scan panel to
 * leave, and once this panel has slid in, OnSlidIn queues the remainder. The batch that leaves
 * nothing to replay adds the closing group through FinishReplay. m_replaying stays true after
 * that, until Hide, and tells dialog handlers that the list is still this panel's. They also watch
 * m_lifetime, since a modal dialog can outlast the panel.
 */
#include "page/panels/ScanResultPanel.h"

#include <algorithm>

#include "core/env/HostCommands.h"
#include "core/ui/ResourceTable.h"
#include "core/ui/SiteEngine.h"
#include "core/usage/ClickStat.h"
#include "data/engine/DataEngineHolder.h"
#include "data/items/ItemAmounts.h"
#include "data/items/ItemProperties.h"
#include "page/list/ScanListGroup.h"
#include "page/panels/PanelGeometry.h"
#include "page/panels/PluginConfirmDlg.h"
#include "page/panels/ScanPanel.h"
#include "page/panels/TopPanel.h"
#include "win/Format.h"
#include "win/Window.h"

namespace tidex {
namespace {

enum class Id { ScrollHint = 61511 };

constexpr DWORD kRecordIntervalMs = 1;
constexpr size_t kCategoriesBeforeSlide = 3;  // as many as the first screen can hold
constexpr int kSlideMs = 400;

// The plug-in groups that hold what may be in use.
constexpr int kOptionalPluginGroup = 3;
constexpr int kKeptPluginGroup = 4;

// The category of programs counts as soon as it has children, even when their amounts add up to 0.
bool HasFindings(IItem* category) {
  return IsItemScannable(category) &&
         (SumItemAmount(category, false) > 0 || (HasItemId(category, kSoftCategoryId) && category->HasChildren()));
}

// For plug-ins the lowest group index decides: 1 to 3 call for attention, while 4, or a value
// below 1, does not. Programs do so up to the class Suggested, and of the other categories only
// trash.
bool NeedsAttention(IItem* category) {
  if (HasItemId(category, kPluginCategoryId)) {
    const int lowest = GetMinPluginGroupIndex(category);
    return lowest >= 1 && lowest <= kOptionalPluginGroup;
  }
  if (HasItemId(category, kSoftCategoryId)) return GetMinSoftClass(category) <= SoftClass::Suggested;
  return IsTrashItem(category);
}

// An icon named X is looked up as X_DANGER or X_SAFE. If the theme has no such picture, the plain
// X is used.
std::wstring GetStatusImagePath(IItem* category) {
  const std::wstring icon = category->GetIcon();
  const std::wstring path = GetCommonImagePath(icon + (NeedsAttention(category) ? L"_DANGER" : L"_SAFE"));
  return path.empty() ? GetCommonImagePath(icon) : path;
}

bool NeedsPluginConfirmation(IItem* item) {
  const int index = GetPluginGroupIndex(item);
  return (index == kOptionalPluginGroup || index == kKeptPluginGroup) && item->HasChildren();
}

bool AskToUninstall(IItem* program) {
  std::wstring question = LoadStringByName(L"IDS_CHECK_SOFT_ITEM_MSG");
  // The built-in text serves when the string table has none. Either text needs its one %s, which
  // takes the program's name.
  if (question.empty()) question = L"确定要卸载“%s”吗？";
  return ShowProxyMessageBox(GetMainWindow(), win::Format(question, program->GetName()), kSuiteCaption,
                             MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
}

ScanSummary SumFindings(ScanOutcome outcome) {
  ScanSummary summary{.cancelled = outcome.cancelled, .finished = outcome.finished};
  CScanList::GetInstance().FillScanSummary(summary);
  return summary;
}

}  // namespace

CScanResultPanel::CScanResultPanel(const CElement& parent, const RECT&, IMainDlgCallback& owner)
    : CBasePanel(parent, GetAreaBelowBanner(owner), owner), m_top(*owner.GetTopPanel()) {}

ElementId CScanResultPanel::GetElementId() const {
  return ListPanelId::Panel;
}

void CScanResultPanel::Show() {
  CBasePanel::Show();
  m_owner.Notify(PageNotice::ShowResultDecoration, TRUE);
  GetClickStat().ReportClick(L"scan_complete");

  m_rect = GetAreaBelowBanner(m_owner);
  if (const CElement element = m_site.Find(ListPanelId::List)) {
    m_site.SetRect(m_rect);
    element.SetRect(m_rect);
  }
  CScanList& list = CScanList::GetInstance();
  list.Show(true);
  // Stays disabled during the slide; OnSlidIn enables it.
  list.Enable(false);
  m_slide.Start(m_site, m_rect, CPanelSlide::Way::InFromTop, kSlideMs, [this] { OnSlidIn(); });
}

void CScanResultPanel::Hide() {
  StopReplay();
  CBasePanel::Hide();
}

void CScanResultPanel::OnCommand(PageNotice code, int) {
  if (code == PageNotice::ReplayResults) ReplayResults();
}

void CScanResultPanel::ReplayResults() {
  m_replaying = true;
  // Mends an early, doubled end of the replay from the second scan on: each replay clears the flag.
  m_slideRequested = false;
  // Cleaning is barred until FinishReplay allows it, so that it cannot start on a half-filled
  // list.
  m_top.SetCleanAllowed(false);
  RefreshSelection();
  RefreshScanSummary();

  CScanList& list = CScanList::GetInstance();
  list.SetRowCallbacks(this, this);
  list.Clear();
  list.SetIgnoreRowNoArrow(false);

  CDelayItemMgr& queue = CDelayItemMgr::GetInstance();
  // Drops records left from an earlier use of the queue before this panel becomes its owner.
  queue.Clear();
  queue.SetOwner(this);
  queue.SetInterval(kRecordIntervalMs);

  m_categoriesToReplay = GetDataEngineHolder().GetCategories();
  // Categories without findings are not lost: FinishReplay puts them into the closing group.
  std::erase_if(m_categoriesToReplay, [](const auto& category) { return !HasFindings(category.Get()); });
  QueueCategories(kCategoriesBeforeSlide);
}

// Pushes one batch, framed by a begin and an end record of kind Scan. With five categories and a
// limit of 3, three are queued and two stay for the next call. An empty batch still sends its end
// record, so a scan without findings also reaches FinishReplay.
void CScanResultPanel::QueueCategories(size_t limit) {
  const auto push = [this](bool begin, DATA_CALLBACK_TYPE kind, IItem* item) {
    CDelayItemMgr::GetInstance().Push(begin, kind, 0, 0, this, item);
  };
  const auto first = m_categoriesToReplay.begin();
  const auto last = first + std::min(limit, m_categoriesToReplay.size());

  push(true, DATA_CALLBACK_TYPE::Scan, nullptr);
  for (const auto& category : std::span(first, last)) {
    push(true, DATA_CALLBACK_TYPE::ScanItem, category.Get());
    for (const auto& finding : GetItemChildren(category.Get())) push(true, DATA_CALLBACK_TYPE::ScanItem, finding.Get());
    push(false, DATA_CALLBACK_TYPE::ScanItem, category.Get());
  }
  push(false, DATA_CALLBACK_TYPE::Scan, nullptr);
  // Removed when queued, not when shown: an empty vector at the end of a batch tells
  // OnBatchDelivered that it was the last one.
  m_categoriesToReplay.erase(first, last);
}

void CScanResultPanel::OnDelayItem(bool begin, DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG, LONGLONG) {
  if (!m_replaying) return;
  if (kind == DATA_CALLBACK_TYPE::Scan) {
    if (!begin) OnBatchDelivered();
  } else if (!begin) {
    // Only categories are queued with an end record, so the item here is the category whose
    // findings have just been added.
    CScanList::GetInstance().FinishGroup(item);
  } else if (item->GetType() == ItemType::Category) {
    AddCategory(item);
  } else {
    AddFinding(item);
  }
}

void CScanResultPanel::AddCategory(IItem* category) {
  // The findings queued behind the category carry no group id of their own; AddFinding puts them
  // into the group remembered here, which makes the order of the records essential.
  m_categoryId = category->GetId();
  CScanList& list = CScanList::GetInstance();
  list.AddGroup(category, 0, false, nullptr);
  list.SetGroupIcon(m_categoryId, GetStatusImagePath(category));
}

void CScanResultPanel::AddFinding(IItem* finding) {
  if (IsEmptyPluginGroup(finding)) return;
  CScanList& list = CScanList::GetInstance();
  if (IsSoftItem(finding) && finding->IsInstalled()) {
    // An installed program can raise the level of the shared summary but not lower it.
    // OnBatchDelivered passes that level on, so it must run after the rows are in.
    int& level = list.LastScanSummary().level;
    level = std::max(level, GetProgramLevel(finding));
  }
  list.AddItem(m_categoryId, finding, false);
}

void CScanResultPanel::OnBatchDelivered() {
  if (m_categoriesToReplay.empty()) FinishReplay();
  // The exchange lets the first batch ask for the slide and keeps the second from asking again.
  // With three categories or fewer there is one batch, and the list is already finished at this
  // point.
  if (!std::exchange(m_slideRequested, true)) m_owner.Notify(PageNotice::LeaveScanPanel);

  const ScanSummary summary = CScanList::GetInstance().LastScanSummary();
  if (summary.cancelled) {
    m_owner.Notify(PageNotice::ClearPageState);
  } else {
    m_owner.Notify(PageNotice::ScanFinished, summary.level);
  }
}

void CScanResultPanel::OnSlidIn() {
  CScanList::GetInstance().Enable(true);
  // What did not fit into the first batch follows now. If nothing is left, no second batch is sent
  // and FinishReplay does not run twice.
  if (!m_categoriesToReplay.empty()) QueueCategories(m_categoriesToReplay.size());
}

// What was not scanned, or is clean, gathers in a last group.
void CScanResultPanel::FinishReplay() {
  m_top.SetCleanAllowed(true);

  CScanList& list = CScanList::GetInstance();
  list.CreateOtherGroup(kOtherGroupId, LoadStringByName(L"IDS_UNSCAN_OR_NOT_TRASH"), 0);
  list.SetGroupIcon(kOtherGroupId, GetCommonImagePath(L"IDR_ICON_OTHER_IMG"));
  // Asks the engine again, since the replay's own list is empty by now and held only categories
  // with findings.
  for (const auto& category : GetDataEngineHolder().GetCategories()) {
    if (!HasFindings(category.Get())) list.AddItem(kOtherGroupId, category.Get(), false);
  }
  list.FillOtherGroup();

  const CElement element = list.GetElement();
  const CElement hint = m_site.Find(Id::ScrollHint);
  if (element && hint && element->TestScrollable() == S_OK) element->SetScrollHint(hint.Get());
}

void CScanResultPanel::StopReplay() {
  m_slide.Cancel();
  m_replaying = false;
  m_categoriesToReplay.clear();
  // The scan panel may have taken the queue over already, and its records must stay.
  if (CDelayItemMgr& queue = CDelayItemMgr::GetInstance(); queue.IsOwner(this)) queue.Clear();
}

void CScanResultPanel::OnSelectionChanged(bool recompute, bool enable) {
  // With `recompute` the list is asked whether something is selected, and `enable` is ignored;
  // otherwise `enable` decides.
  m_top.EnableCleanButton(recompute ? CScanList::GetInstance().HasSelectedEngineItem() : enable);
  UpdateTopPanelTexts();
}

void CScanResultPanel::UpdateTopPanelTexts() {
  SelectionSummary selection;
  CScanList::GetInstance().FillSelectionSummary(selection);
  m_top.ShowCleanSelection(selection);
  m_top.ShowScanSummary(SumFindings({.finished = true}));
}

void CScanResultPanel::RefreshScanSummary() {
  // Takes the outcome from the top panel, so a cancelled scan is still shown as cancelled after
  // its findings have changed.
  m_top.ShowScanSummary(SumFindings(m_top.GetScanOutcome()));
  m_owner.Notify(PageNotice::ReplayFinished);
}

void CScanResultPanel::OnRowCheckChanged(IItem* item) {
  RefreshSelection();
  CScanList::GetInstance().OnItemCheckChanged(item, false);
}

// The panel may be gone when the dialog has ended.
template <class Dialog>
void CScanResultPanel::RunPopup(const Dialog& dialog) {
  const auto alive = m_lifetime.Watch();
  m_owner.Notify(PageNotice::PopupOpened);
  CScanList::GetInstance().ClearElementAttribute2039();
  dialog();
  // m_owner is a member and may be read only while the panel exists. If the panel is gone, no
  // PopupClosed is sent.
  if (alive) m_owner.Notify(PageNotice::PopupClosed);
}

void CScanResultPanel::ShowItemDetail(IListItem* row) {
  // The dialog may clean the finding away, and its row with it.
  const ComPtr<IItem> item = row ? row->GetItem() : nullptr;
  if (item && m_replaying) RunPopup([&] { RunDetailDialog(item.Get()); });
}

void CScanResultPanel::RunDetailDialog(IItem* item) {
  if (!m_launcher) return;
  const auto alive = m_lifetime.Watch();
  CScanList& list = CScanList::GetInstance();
  list.Enable(false);
  const bool shown = m_launcher->ShowItemDetail(m_site.Window(), item, this, HasItemId(item, kTrustedPluginGroupId),
                                                GetScreenCenter(m_site.Parent()));
  // The lifetime is tested first, because m_replaying is itself a member. A panel that was hidden
  // meanwhile leaves the list alone, as another panel may be using it.
  if (!alive || !m_replaying) return;
  list.Enable(true);
  if (shown) m_site.SetFocusElement(list.GetElement());
}

void CScanResultPanel::OnShowIgnoredPrograms(CScanListGroup* group) {
  if (group && m_launcher) RunPopup([&] { m_launcher->ShowIgnoredPrograms(m_site.Window(), group, this); });
}

ConfirmAnswer CScanResultPanel::ConfirmCheck(IItem* item) {
  if (!item) return ConfirmAnswer::LeaveUnchecked;
  // Holds the item through the modal questions below, during which other references to it may be
  // dropped.
  const ComPtr<IItem> keepAlive = item;
  // Asked before the question about programs: a plug-in group of index 3 or 4 with children has
  // its own dialog, and its answer is final.
  if (NeedsPluginConfirmation(item)) return ConfirmPluginGroup(item);
  if (IsSoftItem(item) && !AskToUninstall(item)) return ConfirmAnswer::LeaveUnchecked;
  return ConfirmAnswer::Check;
}

// Such a group is never checked as a whole: the user is led to its details, to choose plug-ins one by one.
ConfirmAnswer CScanResultPanel::ConfirmPluginGroup(IItem* group) {
  const auto alive = m_lifetime.Watch();
  CPluginConfirmDlg dialog;
  dialog.SetInfo(group->GetChildCount(), GetScreenCenter(m_site.Parent()));
  if (dialog.DoModal(win::ChooseModalOwner(m_site.Window())) != CPluginConfirmDlg::kConfirmed)
    return ConfirmAnswer::LeaveUnchecked;

  if (alive && m_replaying) {
    // The group is unticked and marked as ignored before its details open, so that what is chosen
    // there starts from nothing.
    group->SetCheck(FALSE, TRUE);
    GetDataEngineHolder().SetItemIgnored(group, true);
    RunDetailDialog(group);
  }
  // Mends a toggle going on in a row that the dialog destroyed: also when the group was emptied, it stops.
  return ConfirmAnswer::Handled;
}

// Brings the list and the totals in line with what was done in a popup. Which argument matters
// depends on the command: ChildCleaned names the finding to refresh in `other`, the remaining
// handled commands in `item`.
void CScanResultPanel::OnPopUICommand(IItem* item, PopUICommand command, IItem* other) {
  CScanList& list = CScanList::GetInstance();
  switch (command) {
    case PopUICommand::CheckChanged:
      if (!item) break;
      list.OnItemCheckChanged(item, false);
      RefreshSelection();
      break;
    case PopUICommand::LeftOut:
      if (item) list.OnItemCheckChanged(item, false);
      // Unlike CheckChanged, this refreshes the selection even without an item.
      RefreshSelection();
      break;
    case PopUICommand::Cleaned:
      RefreshFinding(item, true);
      break;
    case PopUICommand::ChildCleaned:
      RefreshFinding(other, true);
      if (other) list.SetElementAttribute2033(true);
      break;
    case PopUICommand::ProgramIgnored:
    case PopUICommand::ProgramUninstalled:
      DropProgramRow(item, command == PopUICommand::ProgramIgnored);
      break;
    case PopUICommand::TrustedFromGroup:
    case PopUICommand::TrustedIntoGroup:
    case PopUICommand::UntrustedFromGroup:
    case PopUICommand::UntrustedIntoGroup:
      // Moving something between trusted and untrusted changes no amount, hence the false.
      RefreshFinding(item, false);
      break;
    case PopUICommand::ChildCleanBegan:
      break;
  }
}

void CScanResultPanel::RefreshFinding(IItem* item, bool amountChanged) {
  if (!item) return;
  CScanList::GetInstance().OnItemCheckChanged(item, amountChanged);
  // Follows the update of the row, so that selection and totals are taken from its new state.
  RefreshSelection();
  RefreshScanSummary();
}

void CScanResultPanel::DropProgramRow(IItem* program, bool kept) {
  IListItem* const row = GetItemRow(program);
  // A program without a row in a group needs no change in the list, but the totals below are
  // refreshed all the same.
  if (CScanListGroup* const group = CScanList::GetInstance().FindGroupOfRow(row)) {
    if (kept) {
      group->IgnoreRow(row);
    } else {
      group->RemoveRow(row, false);
    }
    RefreshSelection();
  }
  RefreshScanSummary();
}

void CScanResultPanel::OnIgnoreListChanged(IItem*) {
  RefreshSelection();
  RefreshScanSummary();
}

}  // namespace tidex
