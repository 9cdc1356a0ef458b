#include "details/cloud/CloudDetailPanel.h"

#include <utility>

#include "core/text/SizeText.h"
#include "core/ui/ThemePaths.h"
#include "data/items/TrashRows.h"
#include "details/cloud/CloudDetailIds.h"
#include "details/shared/DetailElements.h"
#include "details/shared/DetailHeader.h"
#include "details/shared/DetailRows.h"
#include "page/list/ItemIconPath.h"
#include "resource.h"
#include "win/Format.h"

namespace tidex {
namespace {

using Id = CloudDetailId;

constexpr ElementId kClickableRowParts[] = {Id::GroupCheck};
constexpr FoldingRowParts kRowParts{Id::GroupExpand, kClickableRowParts, Id::FileText};

}  // namespace

CCloudDetailPanel::CCloudDetailPanel()
    : CDetailDlgBase({.templateId = IDD_ITEM_DETAIL,
                      .pagePath = GetCloudDetailPageXmlPath(),
                      .selectAllBox = Id::SelectAll,
                      .refusesKeys = true}) {}

CCloudDetailPanel::~CCloudDetailPanel() {
  // Mends freeing rows under a running clean: one that goes on without the dialog still reads them.
  if (Item() && !m_clean.IsRunning()) Item()->ClearDetails();
}

bool CCloudDetailPanel::InitPage() {
  const CElement frame = RequireFrame(Id::Frame);
  SetWheelList(m_tree.Attach(frame));
  m_trustedArea.Attach(frame);
  for (const Id id : {Id::CleanButton, Id::CloseButton, Id::SelectAll, Id::RestoreRecommended, Id::TrustedLink}) {
    Advise(id);
  }
  // Mends presses aimed at the page that reached the dialog: it opens under the pointer, its buttons where rows were.
  GuardPresses(FindElementById(Id::CleanButton));
  ShowElementById(false, Id::CleaningNotice);
  ShowElementById(false, Id::EmptyNotice);
  if (!Item()) return true;

  SetCheckSummary(AnyFileChecked());
  Populate();
  return true;
}

HRESULT CCloudDetailPanel::OnSiteCommand(ElementId id, const CElement& sender) {
  if (id == Id::CloseButton) End(IDCANCEL);
  if (!Item()) return S_OK;

  switch (id.As<Id>()) {
    case Id::CleanButton:
      Clean();
      return S_OK;
    case Id::RestoreRecommended:
      OnRestoreRecommended();
      return S_OK;
    case Id::TrustedLink:
      OpenTrustedArea();
      return S_OK;
    case Id::TrustedBack:
      CloseTrustedArea();
      return S_OK;
    default:
      break;
  }
  // The rest act on the element that sent them.
  if (!sender) return S_OK;
  switch (id.As<Id>()) {
    case Id::FileCheck:
      OnFileCheck(sender);
      break;
    case Id::GroupCheck:
      OnGroupCheck(sender);
      break;
    case Id::SelectAll:
      OnSelectAll(sender.IsChecked());
      break;
    case Id::FileOpenLocation:
      OpenFileLocation(sender);
      break;
    case Id::MoreLink:
      m_tree.ShowMoreFiles(sender);
      break;
    case Id::FileTrust:
      TrustFile(sender);
      break;
    case Id::TrustedRowRestore:
      m_trustedArea.Restore(sender);
      SyncItemCheck(AnyFileChecked());
      break;
    default:
      break;
  }
  return S_OK;
}

HRESULT CCloudDetailPanel::OnSiteNotify(WPARAM wParam, LPARAM lParam, const CElement&) {
  return OnTreeNotice(*this, kRowParts, m_clean.IsRunning(), wParam, lParam);
}

HRESULT CCloudDetailPanel::OnSiteStateEvent(StateChange change, const CElement& sender) {
  OnRowPartStateChange(kRowParts, change, sender);
  return S_OK;
}

void CCloudDetailPanel::Populate() {
  m_tree.Clear();
  m_entries.Load(Item());
  m_tree.Build(m_entries.ByPath());
  UpdateTotals();
  UpdateSelectAllBox();
  UpdateCleanButton();
  UpdateEmptyNotice();
}

// A page without the header's picture keeps its header as it is.
void CCloudDetailPanel::UpdateTotals() {
  if (const CElement icon = FindElementById(Id::Icon)) {
    ShowItemIcon(*this, icon, Item()->GetIcon(), GetItemIconPath(Item()));
    if (const std::wstring format = LoadStringByName(L"IDS_DETAIL_TITLE_TRASH"); !format.empty()) {
      const std::wstring title =
          win::Format(format, Item()->GetName(), m_entries.Count(), FormatSizeText(m_entries.Size()));
      ShowLabel(FindElementById(Id::Title), CollapseDoubledWords(title));
    }
  }
  ShowLabel(FindElementById(Id::TrustedLink),
            win::Format(LoadStringByName(L"IDS_DETAIL_TRUST_LIST"), m_entries.Trusted().size()));
}

void CCloudDetailPanel::UpdateSelectAllBox() {
  const size_t total = m_entries.GroupedCount();
  SetBoxState(FindElementById(Id::SelectAll), CombinedBoxState(m_entries.CheckedCount(), total));
  SetElementDisabledById(total == 0, Id::SelectAll);
  SetElementDisabledById(total == 0, Id::RestoreRecommended);
}

void CCloudDetailPanel::UpdateCleanButton() {
  const bool anyChecked = m_entries.CheckedCount() > 0;
  Item()->SetCheck(anyChecked, TRUE);
  SetElementDisabledById(!anyChecked, Id::CleanButton);
  ShowElementById(true, Id::CleanButton);
  ShowElementById(false, Id::DoneNotice);
}

void CCloudDetailPanel::UpdateEmptyNotice() {
  ShowElementById(m_entries.ByPath().empty(), Id::EmptyNotice);
}

bool CCloudDetailPanel::AnyFileChecked() const {
  return CountDetailRows(Item()).checked > 0;
}

void CCloudDetailPanel::OnFileCheck(const CElement& box) {
  RowValueOf<CSweeperDetail>(box)->SetChecked(box.IsChecked());
  CCloudFileTree::RefreshChecks(box.Parent().Parent());
  OnSelectionChanged();
}

void CCloudDetailPanel::OnGroupCheck(const CElement& box) {
  ReportDetailClick(DetailClick::ChangeCheck);
  const bool checked = box.IsChecked();
  for (const auto& file : *RowValueOf<const CloudFiles>(box)) file->SetChecked(checked);
  CCloudFileTree::RefreshChecks(box.Parent());
  OnSelectionChanged();
}

void CCloudDetailPanel::OnSelectAll(bool checked) {
  m_entries.CheckAll(checked);
  m_tree.RefreshAllChecks();
  OnSelectionChanged();
}

void CCloudDetailPanel::OnRestoreRecommended() {
  m_entries.CheckSafeOnly();
  m_tree.RefreshAllChecks();
  OnSelectionChanged();
}

void CCloudDetailPanel::OnSelectionChanged() {
  UpdateSelectAllBox();
  UpdateCleanButton();
  SyncItemCheck(AnyFileChecked());
}

void CCloudDetailPanel::OpenFileLocation(const CElement& button) {
  CSweeperDetail* file = RowValueOf<CSweeperDetail>(button);
  if (file->GetFlag() != 0) Item()->OpenDetailLocation(file);
}

void CCloudDetailPanel::TrustFile(const CElement& link) {
  const CElement line = link.Parent();
  if (m_entries.Trust(*line.UserValue<CSweeperDetail>())) {
    m_tree.RemoveFileLine(line);
  } else {
    m_tree.RemoveGroupRow(line.Parent());
  }
  UpdateTotals();
  UpdateEmptyNotice();
  OnSelectionChanged();
}

void CCloudDetailPanel::OpenTrustedArea() {
  if (m_trustedArea.Open(m_entries.Trusted())) ShowElementById(false, Id::EmptyNotice);
}

void CCloudDetailPanel::CloseTrustedArea() {
  if (m_trustedArea.Close()) {
    Populate();
    SyncItemCheck(AnyFileChecked());
  }
  UpdateEmptyNotice();
}

// Every child is handed over: the trash engine itself leaves out the files that are unchecked or trusted.
void CCloudDetailPanel::Clean() {
  ReportDetailClick(DetailClick::CleanAll);
  const ItemList children = GetItemChildren(Item());
  Run run;
  for (const auto& child : children) {
    int count = 0;
    const LONGLONG size = SumCheckedDetailSize(child.Get(), &count);
    if (count > 0) run.chosen[child.Get()] = {size, count};
  }
  // Mends a refused clean shown as running until the dialog is closed: nothing is locked until the engine takes it.
  if (!m_clean.Start(CleanOperation::Clean, children)) return;

  m_run = std::move(run);
  m_tree.LockForClean();
  for (const Id id : {Id::SelectAll, Id::RestoreRecommended, Id::CleanButton}) SetElementDisabledById(true, id);
  ShowElementById(false, Id::CleanButton);
  SetCleaning(true);
}

void CCloudDetailPanel::SetCleaning(bool cleaning) {
  SetElementDisabledById(cleaning, Id::CloseButton);
  SetElementDisabledById(cleaning, Id::TrustedLink);
  MoveOnto(FindElementById(Id::CleaningNotice), FindElementById(Id::CleanButton));
  ShowElementById(cleaning, Id::CleaningNotice);
}

void CCloudDetailPanel::OnItemCleanEnd(IItem* child, CleanOutcome outcome) {
  m_clean.RecordFreedSize(child, outcome);
  m_run.removedAny |= m_clean.AmountCleaned(child).count > 0;

  // A child of which nothing was chosen has nothing to fail at.
  const auto chosen = m_run.chosen.find(child);
  if (chosen == m_run.chosen.end()) return;
  // Mends a held child called done: only a cleaned one is recorded.
  if (outcome == CleanOutcome::Cleaned) {
    m_record.AddFiles(child, chosen->second);
  } else {
    m_run.leftAny = true;
  }
}

void CCloudDetailPanel::OnCleanEnd() {
  Populate();
  SetCleaning(false);
  // Mends a held clean shown and reported as done: what is left keeps the clean button, and the owner hears 102 only
  // when something went, after Populate has settled the finding's own check state.
  ShowElementById(m_run.leftAny, Id::CleanButton);
  ShowElementById(!m_run.leftAny, Id::DoneNotice);
  TellOwner(Item(), m_run.leftAny && !m_run.removedAny ? PopUICommand::CheckChanged : PopUICommand::Cleaned);
  m_record.SendKeyItemsRecord();
}

}  // namespace tidex
