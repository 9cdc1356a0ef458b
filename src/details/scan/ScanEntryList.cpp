#include "details/scan/ScanEntryList.h"

#include <algorithm>

#include "core/text/SizeText.h"
#include "core/ui/AtlAdviser.h"
#include "core/ui/Dpi.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/Styles.h"
#include "details/scan/ScanDetailIds.h"
#include "details/scan/ScanEntries.h"
#include "details/shared/DetailElements.h"
#include "details/shared/DetailRows.h"
#include "details/shared/RowStatus.h"
#include "win/Format.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

using Id = ScanDetailId;

// An entry that has no size gives the room of the size column to its count and to the texts of its lines.
constexpr int kCountShiftWithoutSize = 90;
constexpr int kLineGrowthWithoutSize = 60;

bool HasSize(IItem* entry) {
  return entry->GetUnit() == ItemUnit::Bytes;
}

const wchar_t* AmountStyle(IItem* entry) {
  return entry->GetCount() == 0 ? kDetailDoneStyle : kDetailAmountStyle;
}

bool CanExpand(IItem* entry) {
  return entry->GetCount() > 0 && !entry->IsNoDetail();
}

void HideAmountsAndControls(const CElement& row) {
  for (const Id id : {Id::RowCount, Id::RowSize, Id::RowCleanLink, Id::RowExpand}) ShowChildElementById(false, id, row);
}

}  // namespace

CElement CScanEntryList::Attach(const CElement& frame) {
  m_rowTemplate = frame.Require(Id::Row);
  m_lineTemplate = frame.Require(Id::Line);
  m_moreTemplate = frame.Require(Id::MoreLine);
  for (const CElement& element : {m_rowTemplate, m_lineTemplate, m_moreTemplate}) element.Hide();

  m_list = frame.Require(Id::List);
  m_list.ModifyStyle(vistrel::kStyleFullRow, 0);
  AdviseElement(m_list, m_sink);
  return m_list;
}

void CScanEntryList::BuildList(IItem* item) {
  m_entries = GetSortedEntries(item);
  for (const auto& entry : m_entries) AddRow(entry.Get());
  RefreshChecks();
  ShowEntryLinks();
  m_list.Relayout();
  m_list.Show();
}

CElement CScanEntryList::RowOf(IItem* entry) const {
  const auto row = m_rows.find(entry);
  return row == m_rows.end() ? CElement() : row->second.element;
}

void CScanEntryList::AddRow(IItem* entry) {
  const CElement row = AppendRow(m_list, m_rowTemplate, entry);
  if (!row) return;
  AdviseElement(row, m_sink);

  const CElement box = row.Find(Id::RowCheck);
  SetPageImage(m_page, box, kCheckBoxImage);
  AdviseElement(box, m_sink);
  UpdateExpandButton(m_page, row.Find(Id::RowExpand), false);
  ShowChildElementById(CanExpand(entry), Id::RowExpand, row);

  std::wstring name = entry->GetName();
  if (entry->IsNoDetail()) name = AppendNote(name, m_page.LoadStringByName(L"IDS_DETAIL_ITEM_NO_DETAIL"));
  ShowLabel(row.Find(Id::RowName), name, kDetailNameStyle);

  const CElement count = row.Find(Id::RowCount);
  if (count && !HasSize(entry)) count.SetRect(win::Offset(count.Rect(), ScaleForDpi(kCountShiftWithoutSize), 0));
  const wchar_t* format = HasSize(entry) ? L"IDS_DETAIL_ITEM_TRASH_COUNT" : L"IDS_DETAIL_ITEM_TRACE_SIZE";
  ShowLabel(count, win::Format(m_page.LoadStringByName(format), entry->GetCount()), AmountStyle(entry));
  if (HasSize(entry) || entry->GetUnit() == ItemUnit::Entries) {
    RefreshSizeText(entry, row);
  } else if (const CElement size = row.Find(Id::RowSize)) {
    // Any other unit keeps the size text that the theme gives.
    SetTextStyle(AmountStyle(entry), size);
    size.ModifyFormat(vistrel::kFormatVCenter);
    size.SetAutoWidth();
  }
  PrepareLink(row.Find(Id::RowCleanLink), m_sink);
  // Mends a second press that reached the next row: the rows below a cleaned one move up.
  m_sink.GuardPresses(row.Find(Id::RowCleanLink));
  SetRowStatus(m_page, row, RowStatus::None);

  Row& record = m_rows[entry] = {row};
  if (!entry->IsNoDetail()) ShowDetails(entry, record);
  RestyleDetailTexts(row);
}

void CScanEntryList::RestyleRows() const {
  for (const auto& [entry, row] : m_rows) {
    SetTextStyle(kDetailNameStyle, row.element.Find(Id::RowName));
    SetTextStyle(AmountStyle(entry), row.element.Find(Id::RowCount));
    SetTextStyle(AmountStyle(entry), row.element.Find(Id::RowSize));
    RestyleDetailTexts(row.element);
  }
}

void CScanEntryList::RestyleDetailTexts(const CElement& row) {
  for (const CElement& line : row.Lines()) {
    SetTextStyle(kDetailNameStyle, line.Find(Id::LineText));
    SetTextStyle(kDetailNameStyle, line.Find(Id::LineSize));
  }
}

void CScanEntryList::ShowDetails(IItem* entry, Row& row) {
  AddDetailRows(entry, row);
  if (row.element.Lines().empty()) return;
  row.element.ModifyState(vistrel::kStateOpen, 0);
  row.element.Relayout();
}

void CScanEntryList::AddDetailRows(IItem* entry, Row& row) {
  const int count = entry->GetDetailCount();
  // Mends using the null rows that some findings answer: they are skipped, and each row keeps its next index.
  for (int added = 0; added < kLinesPerPage && row.nextDetail < count;) {
    if (IDetail* detail = entry->GetDetail(row.nextDetail++)) {
      AddDetailLine(entry, row.element, detail);
      ++added;
    }
  }
  if (row.nextDetail < count) PrepareLink(AppendLine(row.element, m_moreTemplate, nullptr).Find(Id::MoreLink), m_sink);
}

void CScanEntryList::AddDetailLine(IItem* entry, const CElement& row, IDetail* detail) {
  m_details.emplace_back(detail);
  const CElement line = AppendLine(row, m_lineTemplate, detail);

  const CElement button = line.Find(Id::LineOpenLocation);
  SetPageImage(m_page, button, kOpenFolderImage);
  AdviseElement(button, m_sink);
  ShowElement(button, detail->GetFlag() != 0);

  const CElement text = line.Find(Id::LineText);
  ShowPathLabel(text, detail->GetText());
  AdviseElement(text, m_sink);
  if (HasSize(entry)) {
    ShowLabel(line.Find(Id::LineSize), FormatSizeText(detail->GetSize()), kDetailNameStyle);
    return;
  }
  ShowChildElementById(false, Id::LineSize, line);
  if (!text) return;
  RECT rect = text.Rect();
  rect.right += ScaleForDpi(kLineGrowthWithoutSize);
  text.SetRect(rect);
}

void CScanEntryList::RefreshCountText(IItem* entry, const CElement& row) const {
  const CElement count = row.Find(Id::RowCount);
  const ItemUnit unit = entry->GetUnit();
  if (unit == ItemUnit::Bytes || unit == ItemUnit::Entries) {
    const wchar_t* format = unit == ItemUnit::Bytes ? L"IDS_DETAIL_ITEM_TRASH_COUNT" : L"IDS_DETAIL_ITEM_TRACE_SIZE";
    ShowLabel(count, win::Format(m_page.LoadStringByName(format), entry->GetCount()), AmountStyle(entry));
  } else if (count) {
    // Any other unit keeps the text the row has.
    SetTextStyle(AmountStyle(entry), count);
    count.SetAutoWidth();
    count.Show();
  }
}

void CScanEntryList::RefreshSizeText(IItem* entry, const CElement& row) const {
  if (HasSize(entry)) {
    ShowLabel(row.Find(Id::RowSize), FormatSizeText(std::max(entry->GetSize(), 0LL)), AmountStyle(entry));
  } else {
    ShowChildElementById(false, Id::RowSize, row);
  }
}

void CScanEntryList::RefreshChecks() const {
  for (const auto& [entry, row] : m_rows) SetBoxChecked(row.element.Find(Id::RowCheck), entry->GetCheck());
}

void CScanEntryList::OnMoreDetails(const CElement& link) {
  const CElement moreLine = link.Parent();
  IItem* entry = RowValueOf<IItem>(moreLine);
  ShowMoreLines(m_list, moreLine, [&] { AddDetailRows(entry, m_rows.at(entry)); });
}

void CScanEntryList::OpenDetailLocation(const CElement& button) {
  IDetail* detail = RowValueOf<IDetail>(button);
  if (detail && detail->GetFlag() != 0) RowValueOf<IItem>(button.Parent())->OpenDetailLocation(detail);
}

void CScanEntryList::EnterCleanMode(IItem* keptEntry) const {
  for (const auto& [entry, record] : m_rows) {
    const CElement& row = record.element;
    if (const CElement link = row.Find(Id::RowCleanLink)) {
      link.ClearHover();
      if (entry != keptEntry) link.Hide();
    }
    SetElementDisabled(row.Find(Id::RowCheck), true);
    ShowChildElementById(false, Id::RowExpand, row);
    ResetRows(entry);
    LockRowClosed(row);
  }
  m_list.Relayout();
}

void CScanEntryList::LeaveCleanMode() const {
  for (const auto& [entry, row] : m_rows) {
    UnlockRowFolding(row.element);
    SetElementDisabled(row.element.Find(Id::RowCheck), false);
    ShowChildElementById(CanExpand(entry), Id::RowExpand, row.element);
  }
  ShowEntryLinks();
}

void CScanEntryList::ShowEntryLinks() const {
  for (const auto& [entry, row] : m_rows) ShowChildElementById(entry->GetCount() > 0, Id::RowCleanLink, row.element);
}

void CScanEntryList::MarkRowCleaning(IItem* entry) const {
  HideAmountsAndControls(RowOf(entry));
  SetRowStatus(m_page, RowOf(entry), RowStatus::Cleaning);
}

void CScanEntryList::MarkRowWaitClose(IItem* entry) const {
  SetRowStatus(m_page, RowOf(entry), RowStatus::WaitingForClose);
}

void CScanEntryList::MarkRowCleaned(IItem* entry) const {
  const CElement row = RowOf(entry);
  if (!row) return;
  HideAmountsAndControls(row);
  SetRowStatus(m_page, row, RowStatus::Done);
  // Mends a cleaned row that opened again to list what is gone: its lines go with it.
  for (const CElement& line : row.Lines()) row.RemoveLine(line);
}

// Mends the open row's picture on a row that a clean closed: the expand button keeps the closed one.
void CScanEntryList::ResetRows(IItem* entry) const {
  RefreshSizeText(entry, RowOf(entry));
  RefreshCountText(entry, RowOf(entry));
  SetRowStatus(m_page, RowOf(entry), RowStatus::None);
}

}  // namespace tidex
