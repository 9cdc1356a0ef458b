#include "details/scan/ScanDetailPanel.h"

#include <utility>

#include "core/store/CleanIniStore.h"
#include "core/text/SizeText.h"
#include "core/ui/ThemePaths.h"
#include "data/engine/DataEngineHolder.h"
#include "data/items/ItemProperties.h"
#include "details/scan/ScanDetailIds.h"
#include "details/scan/ScanEntries.h"
#include "details/shared/DetailElements.h"
#include "details/shared/DetailHeader.h"
#include "details/shared/DetailRows.h"
#include "details/shared/RunningPrograms.h"
#include "page/list/ItemIconPath.h"
#include "resource.h"
#include "win/Format.h"

namespace tidex {
namespace {

using Id = ScanDetailId;

// A click on one of these does not fold its row.
constexpr ElementId kClickableRowParts[] = {Id::RowCheck, Id::EntryWarningCloseAndClean, Id::EntryWarningCancel};
// While the pointer is on one of these, the row does not fold.
constexpr ElementId kHoveredRowParts[] = {Id::RowCheck, Id::RowCleanLink};
constexpr FoldingRowParts kRowParts{Id::RowExpand, kClickableRowParts, Id::LineText};
constexpr FoldingRowParts kHoverParts{Id::RowExpand, kHoveredRowParts, Id::LineText};

std::wstring FormatTitle(const std::wstring& format, IItem* item) {
  const int entries = CountLeafEntries(item);
  return CollapseDoubledWords(IsTrashItem(item)
                                  ? win::Format(format, item->GetName(), entries, FormatSizeText(item->GetSize()))
                                  : win::Format(format, item->GetName(), entries, static_cast<int>(item->GetCount())));
}

}  // namespace

CScanDetailPanel::CScanDetailPanel()
    : CDetailDlgBase({.templateId = IDD_ITEM_DETAIL,
                      .pagePath = GetScanDetailPageXmlPath(),
                      .selectAllBox = Id::SelectAll,
                      .refusesKeys = true}) {}

CScanDetailPanel::~CScanDetailPanel() {
  // Mends freeing rows under a running clean: one that goes on without the dialog still reads them.
  if (Item() && !m_clean.IsRunning()) Item()->ClearDetails();
}

bool CScanDetailPanel::InitPage() {
  const CElement frame = RequireFrame(Id::Frame);
  SetWheelList(m_list.Attach(frame));
  m_warnings.Attach(frame, Item());
  ShowElementById(false, Id::ButtonOverlay);
  for (const Id id : {Id::CleanButton, Id::CloseButton, Id::SelectAll, Id::RestoreDefaults}) Advise(id);
  // Mends presses aimed at the page that reached the dialog: it opens under the pointer, its buttons where rows were.
  GuardPresses(FindElementById(Id::CleanButton));
  if (!Item()) return true;

  SetCheckSummary(AnyEntryChecked(Item()));
  UpdateHeader(WhenEmpty::DisableButton);
  m_list.BuildList(Item());
  UpdateSelectAll();
  return true;
}

HRESULT CScanDetailPanel::OnSiteCommand(ElementId id, const CElement& sender) {
  if (id == Id::CloseButton) End(IDCANCEL);
  if (!Item()) return S_OK;

  switch (id.As<Id>()) {
    case Id::CleanButton:
      CleanItem();
      return S_OK;
    case Id::RowCleanLink:
      CleanEntry(RowValueOf<IItem>(sender));
      return S_OK;
    case Id::RestoreDefaults:
      OnRestoreDefaults();
      return S_OK;
    case Id::ItemWarningCancel:
    case Id::EntryWarningCancel:
      OnWarningCancel();
      return S_OK;
    case Id::ItemWarningCloseAndClean:
      OnItemWarningCloseAndClean();
      return S_OK;
    default:
      break;
  }
  // The rest act on the element that sent them.
  if (!sender) return S_OK;
  switch (id.As<Id>()) {
    case Id::RowCheck:
      OnRowCheck(RowValueOf<IItem>(sender));
      break;
    case Id::SelectAll:
      OnSelectAll(sender.IsChecked());
      break;
    case Id::MoreLink:
      m_list.OnMoreDetails(sender);
      break;
    case Id::LineOpenLocation:
      CScanEntryList::OpenDetailLocation(sender);
      break;
    case Id::EntryWarningCloseAndClean:
      OnEntryWarningCloseAndClean();
      break;
    default:
      break;
  }
  return S_OK;
}

HRESULT CScanDetailPanel::OnSiteNotify(WPARAM wParam, LPARAM lParam, const CElement&) {
  return OnTreeNotice(*this, kRowParts, m_inCleanMode, wParam, lParam);
}

HRESULT CScanDetailPanel::OnSiteStateEvent(StateChange change, const CElement& sender) {
  OnRowPartStateChange(kHoverParts, change, sender);
  return S_OK;
}

// A page without the icon gets no header at all.
void CScanDetailPanel::UpdateHeader(WhenEmpty whenEmpty) {
  const CElement icon = FindElementById(Id::Icon);
  if (!Item() || !icon) return;
  ShowItemIcon(*this, icon, Item()->GetIcon(), GetItemIconPath(Item()));
  const wchar_t* formatName = GetTitleFormatName(Item());
  const std::wstring format = formatName ? LoadStringByName(formatName) : std::wstring();
  if (!format.empty()) ShowLabel(FindElementById(Id::Title), FormatTitle(format, Item()));
  UpdateActions(whenEmpty);
  if (const CElement frame = FindElementById(Id::Frame)) frame.Redraw();
}

void CScanDetailPanel::UpdateActions(WhenEmpty whenEmpty) {
  const bool empty = CollectCleanItems(Item()).empty();
  const bool done = empty && whenEmpty == WhenEmpty::ShowDone;
  SetElementDisabledById(empty || m_inCleanMode, Id::CleanButton);
  ShowElementById(!done, Id::CleanButton);
  ShowElementById(done, Id::DoneText);
}

void CScanDetailPanel::UpdateSelectAll() {
  SetBoxState(FindElementById(Id::SelectAll), CombinedBoxState(CountCheckedEntries(Item()), Item()->GetChildCount()));
}

void CScanDetailPanel::OnRowCheck(IItem* entry) {
  ReportDetailClick(DetailClick::ChangeCheck);
  const bool checked = !entry->GetCheck();
  entry->SetCheck(checked, TRUE);
  GetDataEngineHolder().SetItemIgnored(entry, !checked);
  OnSelectionChanged();
  UpdateSelectAll();
}

// The choice of all entries at once is not remembered for the next scan.
void CScanDetailPanel::OnSelectAll(bool checked) {
  for (const auto& entry : m_list.Entries()) entry->SetCheck(checked, TRUE);
  OnSelectionChanged();
}

void CScanDetailPanel::OnRestoreDefaults() {
  CCleanIniStore& store = GetCleanIniStore();
  for (const auto& entry : m_list.Entries()) {
    entry->SetCheck(entry->GetDefCheck(), TRUE);
    if (GetDataEngineHolder().HasEngine()) store.IgnoreList().RemoveIgnored(entry.Get(), store.GetIniPath());
  }
  OnSelectionChanged();
  UpdateSelectAll();
}

void CScanDetailPanel::OnSelectionChanged() {
  m_list.RefreshChecks();
  m_list.RestyleRows();
  SyncItemCheck(AnyEntryChecked(Item()));
  UpdateActions(WhenEmpty::DisableButton);
}

void CScanDetailPanel::CleanItem() {
  ReportDetailClick(DetailClick::CleanAll);
  if (!HasRunningCheckedItem(Item(), EmptyEntries::Skip)) {
    StartClean(CleanOperation::Clean, CleanScope::WholeItem, CollectCleanItems(Item()));
  } else if (!m_clean.IsRunning()) {
    // Without a warning the dialog stays blocked until it is closed.
    m_warnings.SlideItemWarning();
    EnterCleanMode();
  }
}

void CScanDetailPanel::CleanEntry(IItem* entry) {
  ReportDetailClick(DetailClick::CleanEntry);
  if (!entry) return;
  if (!entry->IsProcessRunning()) {
    StartClean(CleanOperation::Clean, CleanScope::OneEntry, {entry});
  } else if (!m_clean.IsRunning()) {
    m_warnings.SlideEntryWarning(entry, m_list.RowOf(entry));
    EnterCleanMode(entry);
  }
}

void CScanDetailPanel::OnItemWarningCloseAndClean() {
  StartClean(CleanOperation::TerminateAndClean, CleanScope::WholeItem, CollectCleanItems(Item()));
}

void CScanDetailPanel::OnEntryWarningCloseAndClean() {
  if (IItem* entry = m_warnings.WarnedEntry()) {
    StartClean(CleanOperation::TerminateAndClean, CleanScope::OneEntry, {entry});
  }
}

void CScanDetailPanel::OnWarningCancel() {
  m_warnings.Dismiss();
  // Mends held entries left spinning after a cancel: every pending entry's rows are reset too.
  for (const auto& entry : m_clean.GiveUp()) m_list.ResetRows(entry.Get());
  LeaveCleanMode();
  UpdateHeader(WhenEmpty::DisableButton);
}

// Mends a dialog stuck cleaning after a refusal: everything stays as it was, so the user can click again.
void CScanDetailPanel::StartClean(CleanOperation operation, CleanScope scope, ItemList entries) {
  if (!m_clean.Start(operation, std::move(entries))) return;
  m_scope = scope;
  m_warnings.Dismiss();
  EnterCleanMode();
}

void CScanDetailPanel::EnterCleanMode(IItem* keptEntry) {
  m_list.EnterCleanMode(keptEntry);
  SetControlsLocked(true);
}

void CScanDetailPanel::LeaveCleanMode() {
  m_list.LeaveCleanMode();
  SetControlsLocked(false);
}

void CScanDetailPanel::SetControlsLocked(bool locked) {
  m_inCleanMode = locked;
  for (const Id id : {Id::CloseButton, Id::SelectAll, Id::RestoreDefaults}) SetElementDisabledById(locked, id);
  SetElementDisabledById(locked || CollectCleanItems(Item()).empty(), Id::CleanButton);
}

void CScanDetailPanel::OnItemCleanBegin(IItem* entry) {
  SetElementDisabledById(true, Id::CloseButton);
  if (m_clean.Operation() == CleanOperation::Clean) ShowElementById(false, Id::CleanButton);
  m_list.MarkRowCleaning(entry);
  TellOwner(entry, PopUICommand::ChildCleanBegan);
}

void CScanDetailPanel::OnItemCleanEnd(IItem* entry, CleanOutcome outcome) {
  m_clean.RecordFreedSize(entry, outcome);
  switch (outcome) {
    case CleanOutcome::Cleaned:
      OnEntryCleaned(entry);
      break;
    case CleanOutcome::Held:
      OnEntryHeld(entry);
      break;
    case CleanOutcome::Failed:
      OnEntryFailed(entry);
      break;
  }
  if (!m_clean.HasPendingItems() && !m_warnings.IsWaitingForAnswer()) LeaveCleanMode();
}

void CScanDetailPanel::OnCleanEnd() {
  m_record.SendKeyItemsRecord();
}

void CScanDetailPanel::OnEntryCleaned(IItem* entry) {
  if (m_clean.Operation() == CleanOperation::Clean) AppendCleanStatRecord(entry);
  m_list.MarkRowCleaned(entry);
  UpdateHeader(WhenEmpty::ShowDone);
  if (m_scope == CleanScope::WholeItem) {
    TellOwner(Item(), PopUICommand::Cleaned);
  } else {
    // Mends a report about the wrong entry after a warning's close-and-clean: it names the entry that went.
    TellOwner(entry, PopUICommand::ChildCleaned, Item());
  }
}

// A program that started after the click. A held item below an entry is reported again with that entry.
void CScanDetailPanel::OnEntryHeld(IItem* entry) {
  const CElement row = m_list.RowOf(entry);
  if (!row) return;

  // Mends a held entry of a one-entry clean left pending for good: it brings its warning as well.
  if (m_scope == CleanScope::OneEntry) {
    m_list.ResetRows(entry);
    m_warnings.SlideEntryWarning(entry, row);
  } else {
    // Mends a fault: marking only the first held row of a clean left the others "cleaning" after the engine stopped.
    m_list.MarkRowWaitClose(entry);
    m_warnings.SlideItemWarning();
  }
}

void CScanDetailPanel::OnEntryFailed(IItem* entry) {
  m_list.ResetRows(entry);
  UpdateHeader(WhenEmpty::DisableButton);
  // The page's totals follow the part that did go.
  if (m_clean.AmountCleaned(entry).count > 0) TellOwner(Item(), PopUICommand::Cleaned);
}

void CScanDetailPanel::AppendCleanStatRecord(IItem* entry) {
  if (IsTrashItem(entry)) {
    m_record.AddFiles(entry, m_clean.AmountCleaned(entry));
  } else {
    m_record.AddEntries(entry, m_clean.AmountCleaned(entry));
  }
}

}  // namespace tidex
