#include "recovery/restore/RecoveryListPage.h"

#include <algorithm>

#include "core/ui/Dpi.h"
#include "core/ui/ElementFactory.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/Styles.h"
#include "win/Guard.h"

namespace tidex {
namespace {

constexpr UINT kReloadDelayMs = 100;
constexpr int kHeaderHeight = 25;
constexpr int kHeaderGap = 2;
constexpr int kTitleOffset = 2;
constexpr wchar_t kHeaderTemplate[] = L"cleansoft_column";
constexpr wchar_t kColumnStyle[] = L"tidex_panel_gray";
constexpr wchar_t kTitleStyle[] = L"tidex_black_title";

// What a preset header is given before its columns.
constexpr DWORD kPresetHeaderFormat = 0x10080;
constexpr int kPresetMinColumnWidth = 100;  // at 100%
constexpr LONG kPresetDividerWidth = 2;

void AddColumn(const CVistrelUIBase& page, const ComPtr<Isite_header>& header, const RECT& area, LONG index,
               const RecoveryColumn& column, const RecoveryColumnTitles& titles) {
  const CElement panel = CreateElement(vistrel::kClassFrame, kColumnStyle);
  const CElement title = CreateElement(vistrel::kClassText, kTitleStyle);
  if (!panel || !title) return;
  CheckSiteResult(header->InsertColumn(index, panel.Get()));
  panel.SetRect({area.left + ScaleForDpi(column.left), area.top, area.left + ScaleForDpi(column.right), area.bottom});
  SetSkinStyle(kColumnStyle, panel);

  panel.Append(title);
  const RECT cell = panel.Rect();
  const int top = titles.scaleTop ? ScaleForDpi(kTitleOffset) : kTitleOffset;
  title.SetRect({cell.left + ScaleForDpi(titles.indent), cell.top + top, cell.right, cell.bottom});
  SetTextStyle(kTitleStyle, title);
  if (titles.titleAnchors) CheckSiteResult(title->SetAnchors(titles.titleAnchors));
  if (titles.format) title.ModifyFormat(titles.format);
  title.SetText(page.LoadStringByName(column.title));
  title.Show();
  panel.Show();
}

}  // namespace

CRecoveryListPage::~CRecoveryListPage() {
  // The centre's element tree may be going away already.
  win::Guard([this] {
    if (const CElement parent = Root() ? Root().Parent() : CElement()) parent.Remove(Root());
  });
}

void CRecoveryListPage::OnTabSelected() {
  // Mends a second rebuild from an earlier timer whose id a later selection took over: none starts while one is
  // pending.
  if (!m_reload.IsPending()) m_reload.Start(kReloadDelayMs, [this] { Reload(); });
}

size_t CRecoveryListPage::RowCount() const {
  return m_list ? m_list.ChildCount() : 0;
}

HRESULT CRecoveryListPage::OnSiteEvent(UINT message, WPARAM wParam, LPARAM lParam, const CElement& sender) {
  if (message == WM_COMMAND && ElementId(LOWORD(wParam)) == m_selectAllId &&
      HIWORD(wParam) == vistrel::kCommandDoubleClicked) {
    return E_ABORT;
  }
  return CSiteEventSink::OnSiteEvent(message, wParam, lParam, sender);
}

void CRecoveryListPage::CreateColumnHeader(std::span<const RecoveryColumn> columns,
                                           const RecoveryColumnTitles& titles) {
  if (m_headerMade || !m_list) return;
  m_headerMade = CreateRecoveryColumnHeader(*this, m_list, columns, titles);
}

std::vector<CElement> CRecoveryListPage::Rows() const {
  return m_list ? m_list.Children() : std::vector<CElement>();
}

CElement CRecoveryListPage::AppendRow() const {
  const CElement row = m_rowTemplate ? CreateSiteFrameControl(m_rowTemplate) : CElement();
  if (!row) return row;
  row.Show();
  m_list.Append(row);
  return row;
}

bool CRecoveryListPage::IsRowChecked(const CElement& row) const {
  const CElement box = RowCheckBox(row);
  return box && box.Check() != BoxState::Unchecked;
}

size_t CRecoveryListPage::CheckedRowCount() const {
  return std::ranges::count_if(Rows(), [this](const CElement& row) { return IsRowChecked(row); });
}

void CRecoveryListPage::UpdateSelectionFromRows(const CElement& button) const {
  const size_t checked = CheckedRowCount();
  const size_t rows = RowCount();
  if (m_selectAll) {
    m_selectAll.SetCheck(CombinedBoxState(checked, rows));
    m_selectAll.SetDisabled(rows == 0);
    m_selectAll.Redraw();
  }
  SetElementDisabled(button, checked == 0);
}

void CRecoveryListPage::RemoveCheckedRows(const std::function<bool(const CElement& row)>& release) {
  if (!m_list) return;
  const std::vector<CElement> rows = Rows();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (IsRowChecked(*row) && release(*row)) m_list.Remove(*row);
  }
  m_list.Relayout();
  m_list.Redraw();
}

bool CreateRecoveryColumnHeader(const CVistrelUIBase& page, const CElement& list,
                                std::span<const RecoveryColumn> columns, const RecoveryColumnTitles& titles) {
  const CElement element = CreateElement(vistrel::kClassHeader, kHeaderTemplate);
  const auto header = element.As<Isite_header>();
  if (!header) return false;

  page.Root().Append(element);
  const RECT below = list.Rect();
  const LONG bottom = below.top - ScaleForDpi(kHeaderGap);
  const RECT area{below.left, bottom - ScaleForDpi(kHeaderHeight), below.right, bottom};
  element.SetRect(area);
  if (titles.headerAnchors) CheckSiteResult(element->SetAnchors(titles.headerAnchors));
  element.SetImage(page.GetImageByName(L"IDI_SPLITER_CAP"));
  element.Show();

  if (titles.presetHeader) {
    element.ModifyFormat(kPresetHeaderFormat, 0);
    CheckSiteResult(header->SetMinColumnWidth(ScaleForDpi(kPresetMinColumnWidth)));
    CheckSiteResult(header->SetDividerWidth(kPresetDividerWidth));
  }
  LONG index = 0;
  for (const RecoveryColumn& column : columns) AddColumn(page, header, area, index++, column, titles);

  // Disabled, so that its columns do not sort.
  const auto handToList = [&] {
    if (const auto headed = list.As<Isite_list>()) CheckSiteResult(headed->SetHeader(element.Get()));
  };
  if (titles.disabledFirst) {
    element.SetDisabled(true);
    handToList();
  } else {
    handToList();
    element.SetDisabled(true);
    list.Relayout();
  }
  list.ModifyStyle(vistrel::kStyleFullRow, 0);
  return true;
}

CElement RowOfCellPart(const CElement& part) {
  const CElement cell = part ? part.Parent() : CElement();
  return cell ? cell.Parent() : CElement();
}

void SpanListWidth(const CElement& row, const CElement& list) {
  const RECT bounds = list.Rect();
  RECT rect = row.Rect();
  rect.left = bounds.left;
  rect.right = bounds.right;
  row.SetRect(rect);
}

}  // namespace tidex
