#include "details/kept/IgnoreSoftPanel.h"

#include <utility>

#include "core/text/SizeText.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/IconPaths.h"
#include "core/ui/ThemePaths.h"
#include "details/kept/IgnoreSoftIds.h"
#include "details/shared/DetailElements.h"
#include "details/shared/DetailHeader.h"
#include "details/shared/DetailRows.h"
#include "details/software/ProgramLocation.h"
#include "page/list/LastUseText.h"
#include "page/panels/RebootMsgBox.h"
#include "resource.h"
#include "win/Format.h"

namespace tidex {
namespace {

using Id = IgnoreSoftId;

constexpr wchar_t kBoxImage[] = L"IDR_CHKBOX_IMG";
constexpr Spinner kBusySpinner{L"IDR_LOADING", 8, 60};
constexpr int kMaxNameWidth = 132;
// The theme's format, to which a cut name adds 0x4200. Mends a cut name that wrapped onto a second line, which the
// format alone, without the theme's single line, gave.
constexpr LimitedFormat kNameFormat{{}, {vistrel::kFormatEndEllipsis | vistrel::kFormatVCenter}};
constexpr int kRowIconSize = 32;

}  // namespace

CIgnoreSoftPanel::CIgnoreSoftPanel(IKeptPrograms& kept, IIgnoreSoftPanelCallback* callback)
    : CThemedDialog(IDD_ITEM_DETAIL, GetIgnoreSoftPageXmlPath()), m_kept(kept), m_callback(WeakTarget(callback)) {
  EndWithPage();
}

bool CIgnoreSoftPanel::InitPage() {
  m_rowTemplate = Root().Require(Id::Row);
  m_rowTemplate.Hide();
  m_list = Root().Require(Id::List);
  SetWheelList(m_list);
  for (const Id id : {Id::CloseButton, Id::CheckAll, Id::UninstallButton}) Advise(Root().Require(id));
  // Mends presses aimed at the page that reached the dialog: it opens under the pointer, its buttons where rows were.
  GuardPresses(Root().Find(Id::UninstallButton));
  SetPageImage(*this, FindElementById(Id::CheckAll), kBoxImage);

  m_programs = m_kept.Programs();
  for (const auto& program : m_programs) AddRow(program.Get());
  m_list.Relayout();
  UpdateButtons();
  UpdateTitle();
  return true;
}

win::MessageResult CIgnoreSoftPanel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    // Mends a kept program removed unseen: the one-key clean uninstalls every checked program, so ticks are undone.
    ItemList stillKept = m_kept.Programs();
    UncheckAllItems(stillKept);
  }
  return CThemedDialog::OnMessage(message, wParam, lParam);
}

HRESULT CIgnoreSoftPanel::OnSiteCommand(ElementId id, const CElement& sender) {
  if (id == Id::CloseButton) End(IDCANCEL);
  if (!sender) return S_OK;

  switch (id.As<Id>()) {
    case Id::CheckAll:
      OnCheckAll(sender.IsChecked());
      break;
    case Id::RowCheck:
      RowValueOf<IItem>(sender)->SetCheck(sender.IsChecked(), TRUE);
      UpdateButtons();
      break;
    case Id::RowRestore:
      Restore(sender.Parent());
      break;
    case Id::RowOpenFolder:
      OpenProgramFolder(RowValueOf<IItem>(sender));
      break;
    case Id::UninstallButton:
      Uninstall();
      break;
    default:
      break;
  }
  return S_OK;
}

void CIgnoreSoftPanel::AddRow(IItem* program) {
  const CElement row = AppendRow(m_list, m_rowTemplate, program);
  ShowRowIcon(row.Find(Id::RowIcon), program->GetIcon());
  ShowLimitedLabel(row.Find(Id::RowName), program->GetName(), kMaxNameWidth, nullptr, kNameFormat);
  SetElementText(row.Find(Id::RowSize), FormatSizeText(program->GetSize()));
  const std::wstring lastUseFormat = tidex::LoadStringByName(L"IDS_SOFT_USER_TIME");
  SetElementText(row.Find(Id::RowLastUse), win::Format(lastUseFormat, FormatLastUseText(program)));

  SetPageImage(*this, Advise(row.Find(Id::RowCheck)), kBoxImage);
  SetBoxChecked(row.Find(Id::RowCheck), false);
  SetPageImage(*this, Advise(row.Find(Id::RowOpenFolder)), kOpenFolderImage);
  PrepareLink(row.Find(Id::RowRestore), *this);
  SetRowBusy(row, false);
}

void CIgnoreSoftPanel::ShowRowIcon(const CElement& picture, std::wstring iconText) const {
  if (IsPathLikeText(iconText)) {
    std::erase(iconText, L'|');
    ShowProgramIcon(*this, picture, iconText, kRowIconSize);
  } else if (picture) {
    picture.SetImageFile(GetIconPathByName(iconText));
  }
}

void CIgnoreSoftPanel::SetRowBusy(const CElement& row, bool busy) const {
  if (busy) {
    if (row) m_list.EnsureVisible(row);
    PlaySpinner(*this, row.Find(Id::RowSpinner), kBusySpinner);
  } else {
    StopSpinner(row.Find(Id::RowSpinner));
  }
  ShowChildElementById(busy, Id::RowBusyText, row);
}

void CIgnoreSoftPanel::UpdateButtons() const {
  const size_t ticked = TickedPrograms().size();
  SetBoxState(FindElementById(Id::CheckAll), CombinedBoxState(ticked, m_list.ChildCount()));
  SetElementDisabledById(m_list.ChildCount() == 0, Id::CheckAll);
  SetElementDisabledById(ticked == 0, Id::UninstallButton);
}

void CIgnoreSoftPanel::UpdateTitle() const {
  const int count = m_list.ChildCount();
  SetElementText(FindElementById(Id::Title), win::Format(LoadStringByName(L"IDS_TITLE_SOFT_COUNT"), count));
  ShowElementById(count == 0, Id::EmptyText);
}

void CIgnoreSoftPanel::EndIfEmpty() {
  if (m_list.ChildCount() == 0) End(IDCANCEL);
}

ItemList CIgnoreSoftPanel::TickedPrograms() const {
  ItemList ticked;
  for (const CElement& row : m_list.Children()) {
    if (const CElement box = row.Find(Id::RowCheck); box && box.IsChecked())
      ticked.emplace_back(row.UserValue<IItem>());
  }
  return ticked;
}

void CIgnoreSoftPanel::OnCheckAll(bool checked) {
  for (const CElement& row : m_list.Children()) {
    SetBoxChecked(row.Find(Id::RowCheck), checked);
    row.UserValue<IItem>()->SetCheck(checked, TRUE);
  }
  UpdateButtons();
}

void CIgnoreSoftPanel::Restore(const CElement& row) {
  // Mends passing on a freed row: the item is taken before the row goes, and it is what the owner hears of.
  IItem* program = row.UserValue<IItem>();
  m_kept.Restore(program);
  RemoveRow(m_list, row);
  if (IIgnoreSoftPanelCallback* const owner = m_callback.get()) owner->OnIgnoreListChanged(program);
  UpdateButtons();
  UpdateTitle();
  EndIfEmpty();
}

void CIgnoreSoftPanel::Uninstall() {
  // Mends an uninstall that no engine takes shown as running until the dialog is closed: nothing is locked until one
  // does.
  if (!m_clean.Start(CleanOperation::CleanSelection, TickedPrograms())) return;
  SetLocked(true);
  OnItemCleanBegin(m_clean.PendingItems().front().Get());
}

void CIgnoreSoftPanel::SetLocked(bool locked) const {
  for (const Id id : {Id::UninstallButton, Id::CloseButton, Id::CheckAll}) SetElementDisabledById(locked, id);
  SetListEnabled(m_list, !locked);
  for (const CElement& row : m_list.Children()) {
    SetElementDisabled(row.Find(Id::RowCheck), locked);
    SetElementDisabled(row.Find(Id::RowOpenFolder), locked);
    ShowChildElementById(!locked, Id::RowRestore, row);
  }
}

void CIgnoreSoftPanel::FinishRow(IItem* program) {
  const CElement row = FindSiteChildByValue(m_list, program);
  SetRowBusy(row, false);
  RemoveRow(m_list, row);
  UpdateTitle();
  m_kept.Remove(program);
}

void CIgnoreSoftPanel::OnItemCleanBegin(IItem* program) {
  SetRowBusy(FindSiteChildByValue(m_list, program), true);
}

void CIgnoreSoftPanel::OnItemCleanEnd(IItem* program, CleanOutcome outcome) {
  program->SetCheck(FALSE, TRUE);
  // Mends a program dropped as uninstalled when its removal failed or never ran: it keeps its row.
  if (outcome != CleanOutcome::Cleaned) {
    SetRowBusy(FindSiteChildByValue(m_list, program), false);
    return;
  }

  m_record.AddProgram(program, m_clean.AmountCleaned(program));
  if (m_clean.HasPendingItems()) {
    FinishRow(program);
  } else {
    m_lastRemoved = program;
  }
}

void CIgnoreSoftPanel::OnCleanEnd() {
  if (m_lastRemoved) FinishRow(std::exchange(m_lastRemoved, nullptr));
  m_record.SendKeyItemsRecord();
  SetLocked(false);
  UpdateButtons();
  if (m_clean.TakeRestartRequest()) OfferRestart(Handle());
  EndIfEmpty();
}

}  // namespace tidex
