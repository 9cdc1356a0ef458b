#include "recovery/restore/RegRestoreWnd.h"

#include <algorithm>

#include "core/text/SizeText.h"
#include "core/ui/Dpi.h"
#include "core/ui/ElementFactory.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/SiteEngine.h"
#include "core/ui/Styles.h"
#include "core/ui/ThemePaths.h"
#include "win/Format.h"
#include "win/Guard.h"

namespace tidex {
namespace {

using Id = CRegRestoreWnd::Id;

constexpr RecoveryColumn kColumns[] = {
    {0, 410, L"IDI_COLUMN_CLEANDATE"},
    {410, 700, L"IDI_COLUMN_CLEANTIME"},
    {700, 920, L"IDI_COLUMN_OPER"},
};

// The parts of a row that the page listens to; each keeps its cookie.
constexpr Id kConnectedRowParts[] = {Id::RowCheck, Id::RowRestore, Id::RowDelete};

RestorePointRecord* RecordOf(const CElement& row) {
  return row ? row.UserValue<RestorePointRecord>() : nullptr;
}

}  // namespace

CRegRestoreWnd::CRegRestoreWnd() : CRecoveryListPage(Id::SelectAll) {}

CRegRestoreWnd::~CRegRestoreWnd() {
  StopListening();
  // The centre's element tree may be going away already.
  win::Guard([this] {
    m_adviser.UnadviseAll();
    ClearRecords();
  });
}

bool CRegRestoreWnd::Create(const CElement& parent, const RECT& rect) {
  const std::wstring path = GetRegRestoreWndXmlPath();
  if (!LoadMainFrame(path, parent)) return false;
  Root().SetRect(rect);
  if (!LoadResources(path) || !BindElements()) {
    Root().Hide();
    return false;
  }
  m_adviser.Advise(m_deleteSelected, *this);
  // Mends presses aimed at what stood there before: the page is shown in place of another tab's.
  GuardPresses(m_deleteSelected);
  m_adviser.Advise(m_selectAll, *this);
  CreateColumnHeader(kColumns, {.scaleTop = true});
  UpdateSelectionControls();
  return true;
}

bool CRegRestoreWnd::BindElements() {
  m_deleteSelected = FindElementById(Id::DeleteSelected);
  m_rowTemplate = FindElementById(Id::RowTemplate);
  m_list = FindElementById(Id::List);
  m_headerArea = FindElementById(Id::HeaderArea);
  m_bottomBar = FindElementById(Id::BottomBar);
  m_selectAll = m_bottomBar.Find(Id::SelectAll);
  if (!m_deleteSelected || !m_rowTemplate || !m_list || !m_headerArea || !m_bottomBar || !m_selectAll) return false;

  m_rowTemplate.Hide();
  m_selectAll.SetCheck(BoxState::Unchecked);
  const RECT root = Root().Rect();
  m_list.SetRect({root.left, m_headerArea.Rect().bottom + ScaleForDpi(1), root.right, m_bottomBar.Rect().top});
  return true;
}

HRESULT CRegRestoreWnd::OnSiteCommand(ElementId id, const CElement& sender) {
  switch (id.As<Id>()) {
    case Id::DeleteSelected:
      OnDeleteSelected();
      break;
    case Id::RowDelete:
      if (sender) OnDeleteOne(sender);
      break;
    case Id::RowRestore:
      if (sender) OnRestore(sender);
      break;
    case Id::RowCheck:
      UpdateSelectionControls();
      break;
    case Id::SelectAll:
      OnSelectAll();
      break;
    default:
      break;
  }
  return S_OK;
}

void CRegRestoreWnd::Reload() {
  CancelReload();
  ClearRecords();
  if (!m_list || !m_rowTemplate) return;

  m_records = ListRestorePoints(GetRegistryBackupFolder());
  for (const auto& record : m_records) {
    if (const CElement row = AppendRow()) FillRow(*record, row);
  }
  m_list.Relayout();
  UpdateSummary();
  UpdateDeleteButton();
  UpdateSelectionControls();
}

void CRegRestoreWnd::ClearRecords() {
  // Rows first: they point at the records. Mends sinks that outlived their rows: each row is disconnected.
  if (m_list) {
    for (const CElement& row : Rows()) RemoveRow(row, /*deleteFile=*/false);
    m_list.RemoveAll();
  }
  m_records.clear();
}

bool CRegRestoreWnd::FillRow(const RestorePointRecord& record, const CElement& row) {
  row.SetUserValue(&record);
  SpanListWidth(row, m_list);
  SetSkinStyle(L"tidex_panel_list_item", row);

  if (const CElement box = row.Find(Id::RowCheck)) {
    box.SetImage(GetImageByName(L"IDR_CHKBOX_IMG"));
    box.SetCheck(BoxState::Unchecked);
    box.SetData(AdviseElement(box, *this));
  }
  if (const CElement icon = row.Find(Id::RowIcon)) icon.SetImage(GetImageByName(L"IDI_ITEM_ICON"));
  if (const CElement date = row.Find(Id::RowDate)) {
    date.SetText(win::Format(L"%d年%.2d月%.2d日", record.year, record.month, record.day));
    date.Show();
  }
  if (const CElement time = row.Find(Id::RowTime)) {
    time.SetText(win::Format(L"%.2d:%.2d:%.2d", record.hour, record.minute, record.second));
    time.Show();
  }

  const CElement label = row.Find(Id::RowDayLabel);
  if (!label) return false;
  const std::wstring labelImage = GetRestorePointGroupImage(record.group);
  if (!labelImage.empty()) label.SetImage(GetImageByName(labelImage));
  label.Show(!labelImage.empty());

  for (const Id id : {Id::RowRestore, Id::RowDelete}) {
    if (const CElement button = row.Find(id)) {
      button.SetImage(GetImageByName(L"IDI_BTN_NORMAL"));
      button.SetData(AdviseElement(button, *this));
      // Mends a second press that reached the next row: the rows below a restored or deleted one move up.
      GuardPresses(button);
    }
  }
  if (const CElement separator = row.Find(Id::RowSeparator)) separator.SetImage(GetImageByName(L"IDI_DOT_LINE"));
  return true;
}

void CRegRestoreWnd::UpdateSummary() const {
  size_t count = 0;
  uint64_t total = 0;
  for (const CElement& row : Rows()) {
    if (const RestorePointRecord* record = RecordOf(row)) {
      ++count;
      total += record->size;
    }
  }
  const std::wstring format = LoadStringByName(L"IDI_STR_REG_RESTORE_SUM");
  if (const CElement summary = m_headerArea.Find(Id::Summary); summary && !format.empty()) {
    summary.SetText(win::Format(format, count, FormatSizeTextPB(static_cast<int64_t>(total))));
    summary.Show();
  }
  Root().Redraw();
}

void CRegRestoreWnd::UpdateDeleteButton() const {
  SetElementDisabled(m_deleteSelected, RowCount() == 0);
}

CElement CRegRestoreWnd::RowCheckBox(const CElement& row) const {
  return row.Find(Id::RowCheck);
}

void CRegRestoreWnd::UpdateSelectionControls() const {
  UpdateSelectionFromRows(m_deleteSelected);
}

void CRegRestoreWnd::OnSelectAll() const {
  if (!m_list || !m_selectAll) return;
  const std::vector<CElement> rows = Rows();
  if (!rows.empty()) {
    const bool allChecked = std::ranges::all_of(rows, [this](const CElement& row) { return IsRowChecked(row); });
    for (const CElement& row : rows) {
      if (const CElement box = RowCheckBox(row)) box.SetChecked(!allChecked);
    }
  }
  UpdateSelectionControls();
}

bool CRegRestoreWnd::AskToDelete(const wchar_t* textName, const wchar_t* fallback) const {
  const HWND owner = Root() ? Root().Window() : GetActiveWindow();
  const auto alive = m_lifetime.Watch();
  // Without the suite's message box the user is not asked.
  const int answer =
      ShowProxyMessageBox(owner, LoadStringOr(textName, fallback), kSuiteCaption, MB_OKCANCEL | MB_ICONEXCLAMATION);
  return alive && answer != IDCANCEL;
}

void CRegRestoreWnd::OnDeleteSelected() {
  if (!AskToDelete(L"IDI_DELETE_SELECT_REG_TEXT", L"是否要删除选定的还原点？")) return;
  DeleteCheckedRows(/*deleteFiles=*/true);
  UpdateSummary();
  UpdateSelectionControls();
}

void CRegRestoreWnd::OnDeleteOne(const CElement& sender) {
  if (!AskToDelete(L"IDI_DELETE_REG_TEXT", L"是否要删除还原点？")) return;
  if (const CElement row = RowOfCellPart(sender); RecordOf(row) && RemoveRow(row, /*deleteFile=*/true)) {
    m_list.Remove(row);
    m_list.Relayout();
    m_list.Redraw();
  }
  UpdateSummary();
  UpdateDeleteButton();
  UpdateSelectionControls();
}

void CRegRestoreWnd::OnRestore(const CElement& sender) const {
  if (const RestorePointRecord* record = RecordOf(RowOfCellPart(sender))) ViewRegistryBackup(record->path);
}

void CRegRestoreWnd::DeleteCheckedRows(bool deleteFiles) {
  if (!m_list) return;
  RemoveCheckedRows([this, deleteFiles](const CElement& row) { return RemoveRow(row, deleteFiles); });
  UpdateDeleteButton();
}

bool CRegRestoreWnd::RemoveRow(const CElement& row, bool deleteFile) {
  RestorePointRecord* const record = RecordOf(row);
  if (!record) return true;
  // Mends a failed delete removing its row: one that fails keeps row and total; a file already gone is deleted.
  if (deleteFile && !DeleteFileW(record->path.c_str()) &&
      GetFileAttributesW(record->path.c_str()) != INVALID_FILE_ATTRIBUTES)
    return false;

  for (const Id id : kConnectedRowParts) UnadviseElement(row.Find(id));
  row.SetUserValue(nullptr);
  std::erase_if(m_records, [record](const auto& kept) { return kept.get() == record; });
  return true;
}

}  // namespace tidex
