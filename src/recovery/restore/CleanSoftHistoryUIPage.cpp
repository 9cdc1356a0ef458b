#include "recovery/restore/CleanSoftHistoryUIPage.h"

#include <algorithm>

#include "core/env/SuitePaths.h"
#include "core/ui/AtlAdviser.h"
#include "core/ui/Dpi.h"
#include "core/ui/ElementFactory.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/IconCache.h"
#include "core/ui/Styles.h"
#include "core/ui/ThemePaths.h"
#include "page/controls/DrawIconCtrl.h"
#include "win/Guard.h"

namespace tidex {
namespace {

using Id = CCleanSoftHistoryUIPage::Id;

constexpr int kIconSize = 32;
constexpr int kIconGap = 5;
constexpr wchar_t kTitleStyle[] = L"tidex_black_title";

constexpr RecoveryColumn kColumns[] = {
    {0, 480, L"IDI_COLUMN_NAME"},
    {480, 700, L"IDI_COLUMN_CLEANDATE"},
    {700, 910, L"IDI_COLUMN_DO"},
};

SoftHistoryRecord* RecordOf(const CElement& row) {
  return row ? row.UserValue<SoftHistoryRecord>() : nullptr;
}

}  // namespace

CCleanSoftHistoryUIPage::CCleanSoftHistoryUIPage() : CRecoveryListPage(Id::SelectAll) {}

CCleanSoftHistoryUIPage::~CCleanSoftHistoryUIPage() {
  StopListening();
  // The centre's element tree may be going away already.
  win::Guard([this] {
    UnadviseElement(m_delete);
    UnadviseElement(m_selectAll);
    ClearList();
  });
}

bool CCleanSoftHistoryUIPage::Create(const CElement& parent, const RECT& rect) {
  const std::wstring path = GetCleanHistoryWindowXmlPath();
  if (!LoadMainFrame(path, parent)) return false;
  Root().SetRect(rect);

  m_list = FindElementById(Id::List);
  m_rowTemplate = FindElementById(Id::RowTemplate);
  m_delete = FindElementById(Id::Delete);
  m_selectAll = FindElementById(Id::SelectAll);
  if (!LoadResources(path) || !m_list || !m_rowTemplate || !m_delete || !m_selectAll) {
    Root().Hide();
    return false;
  }
  m_list.ModifyStyle(vistrel::kStyleAutoScrollBars, 0);
  m_rowTemplate.Hide();
  m_selectAll.SetCheck(BoxState::Unchecked);
  m_delete.SetData(AdviseElement(m_delete, *this));
  // Mends presses aimed at what stood there before: the page is shown in place of another tab's.
  GuardPresses(m_delete);
  m_selectAll.SetData(AdviseElement(m_selectAll, *this));

  CreateColumnHeader(kColumns, {.scaleTop = false});
  UpdateSelectAll();
  m_delete.SetDisabled(true);
  return true;
}

HRESULT CCleanSoftHistoryUIPage::OnSiteCommand(ElementId id, const CElement& sender) {
  switch (id.As<Id>()) {
    case Id::RowLink:
      if (sender) OnRowLink(sender);
      break;
    case Id::Delete:
      DeleteChecked();
      break;
    case Id::RowCheck:
      UpdateSelectionFromRows(m_delete);
      break;
    case Id::SelectAll:
      OnSelectAll();
      break;
    default:
      break;
  }
  return S_OK;
}

void CCleanSoftHistoryUIPage::Reload() {
  CancelReload();
  ClearList();
  m_records = LoadSoftHistory(CIniFile(GetCleanLogIniPath()));
  BuildList();
  UpdateSelectAll();
  SetElementDisabled(m_delete, true);
}

void CCleanSoftHistoryUIPage::ClearList() {
  // Rows first: they point at the records. Mends sinks that outlived their rows: each row is disconnected.
  if (m_list) {
    for (const CElement& row : Rows()) DisconnectRow(row);
    m_list.RemoveAll();
    m_list.Relayout();
  }
  m_records.clear();
}

void CCleanSoftHistoryUIPage::BuildList() {
  if (!m_rowTemplate || !m_list) return;
  std::ranges::sort(m_records, [](const auto& a, const auto& b) { return CompareSoftHistoryByDate(*a, *b); });
  for (const auto& record : m_records) {
    const CElement row = AppendRow();
    if (!row) continue;
    FillRow(*record, row);
    row.SetUserValue(record.get());
  }
  m_list.Relayout();
  m_list.Redraw();
  SetElementDisabled(m_selectAll, m_list.ChildCount() == 0);
}

void CCleanSoftHistoryUIPage::FillRow(const SoftHistoryRecord& record, const CElement& row) {
  SetSkinStyle(L"panel_rect", row);
  SpanListWidth(row, m_list);

  if (const CElement cell = row.Find(Id::NameCell)) {
    const RECT rowRect = row.Rect();
    RECT cellRect = cell.Rect();
    cellRect = {m_list.Rect().left, rowRect.top, m_list.Rect().left + (cellRect.right - cellRect.left), rowRect.bottom};
    cell.SetRect(cellRect);

    // The icon and the name are placed after the box, so a cell without one leaves them where the theme put them.
    if (const CElement box = cell.FindDirect(Id::RowCheck)) {
      box.Show();
      SetButtonStyle(L"clean_normal_black", box);
      box.SetImage(GetImageByName(L"IDR_CHKBOX_IMG"));
      box.SetData(AdviseElement(box, *this));

      const int size = ScaleForDpi(kIconSize);
      const LONG iconLeft = box.Rect().right + ScaleForDpi(kIconGap);
      const LONG iconTop = cellRect.top + (cellRect.bottom - cellRect.top - size) / 2;
      const RECT iconArea{iconLeft, iconTop, iconLeft + size, iconTop + size};

      const std::wstring iconPath = GetHistoryIconPath(record.id);
      const HICON icon = iconPath.empty() ? nullptr : GetIconForPath(iconPath, GetIconCache(), kIconSize);
      if (icon) {
        if (const auto control = CreateIconCtrl(iconArea, cell))
          control->SetIcon(icon, {size, size}, IconFit::Stretched);
      } else if (const CElement picture = cell.FindDirect(Id::RowIcon)) {
        picture.SetImage(GetImageByName(L"IDI_DEFAULT_SOFT_ICON"));
        picture.Show();
      }

      if (const CElement name = cell.FindDirect(Id::RowName)) {
        RECT nameRect = name.Rect();
        const LONG width = nameRect.right - nameRect.left;
        nameRect.left = iconArea.right + ScaleForDpi(kIconGap);
        nameRect.right = nameRect.left + width;
        name.SetRect(nameRect);
        name.SetText(record.name);
        name.Show();
        name.ModifyFormat(vistrel::kFormatVCenter | vistrel::kFormatPathEllipsis);
        SetTextStyle(kTitleStyle, name);
      }
    }
  }

  if (const CElement date = row.FindDirect(Id::RowDate)) {
    date.SetText(FormatCleanDate(ParseCleanDate(record.cleanDate)));
    SetTextStyle(kTitleStyle, date);
    date.Show();
  }

  if (const CElement link = row.Find(Id::RowLink)) {
    link.SetText(LoadStringByName(L"IDI_STR_INSTALL"));
    link.Show(record.noInstall == 0);
    link.SetImage(GetImageByName(L"IDI_BTN_NORMAL"));
    link.SetData(AdviseElement(link, *this));
    link.Redraw();
  }
  if (const CElement separator = row.Find(Id::RowSeparator)) separator.SetImage(GetImageByName(L"IDI_DOT_LINE"));
}

void CCleanSoftHistoryUIPage::OnRowLink(const CElement& sender) const {
  if (const SoftHistoryRecord* record = RecordOf(RowOfCellPart(sender))) OpenSoftSource(*record);
}

CElement CCleanSoftHistoryUIPage::RowCheckBox(const CElement& row) const {
  const CElement cell = row.Find(Id::NameCell);
  return cell ? cell.FindDirect(Id::RowCheck) : CElement();
}

void CCleanSoftHistoryUIPage::UpdateSelectAll() const {
  if (!m_selectAll) return;
  m_selectAll.SetCheck(CombinedBoxState(CheckedRowCount(), RowCount()));
  m_selectAll.Redraw();
}

void CCleanSoftHistoryUIPage::OnSelectAll() const {
  if (!m_list || !m_selectAll) return;
  const BoxState state = m_selectAll.Check();
  for (const CElement& row : Rows()) {
    if (const CElement box = RowCheckBox(row)) box.SetCheck(state);
  }
  SetElementDisabled(m_delete, state == BoxState::Unchecked);
}

void CCleanSoftHistoryUIPage::DeleteChecked() {
  if (!m_list) return;
  const CIniFile log(GetCleanLogIniPath());
  RemoveCheckedRows([this, &log](const CElement& row) {
    // Mends a failed delete removing its row: a section that stays in the log keeps it.
    if (const SoftHistoryRecord* record = RecordOf(row); record && !log.DeleteSection(record->id)) return false;
    DisconnectRow(row);
    return true;
  });
  // Mends disabling the delete button outright, which left a row that stayed checked with no way to try again.
  UpdateSelectionFromRows(m_delete);
}

void CCleanSoftHistoryUIPage::DisconnectRow(const CElement& row) const {
  UnadviseElement(row.Find(Id::RowLink));
  UnadviseElement(RowCheckBox(row));
  row.SetUserValue(nullptr);
}

}  // namespace tidex
