#include "page/panels/CleanStatistics.h"

#include "data/items/ItemProperties.h"
#include "data/items/TrashRows.h"
#include "win/Format.h"

namespace tidex {
namespace {

void ReportGroupStats(IItem* category, const GroupTotals& group, CCleanStatsRecord& record) {
  const wchar_t* const id = category->GetId();
  if (HasItemId(category, kSoftCategoryId)) {
    const int selected = static_cast<int>(group.selected);
    record.rootTokens +=
        win::Format(L"<ID=%s,ScanAllUninstallCount=%d,UninstallSelectedCount=%d>", id, group.rowCount, selected);
    record.ScanAllUninstallCount += group.rowCount;
    record.DelAllUninstallCount += selected;
    return;
  }
  const wchar_t* const format = IsTrashItem(category)
                                    ? L"<ID=%s,TotalCount=%d,TotalIDSize=%I64d,TotalIDSelectedSize=%I64d>"
                                    : L"<ID=%s,TotalCount=%d,TotalIDEntries=%I64d,TotalIDSelectedEntries=%I64d>";
  record.rootTokens += win::Format(format, id, group.rowCount, group.total, group.selected);
}

// Where the user decided against the default.
void ReportIntention(IItem* item, bool checkedByDefault, CCleanStatsRecord& record) {
  if (checkedByDefault == (item->GetCheck() != FALSE)) return;
  record.intentionTokens +=
      win::Format(checkedByDefault ? L"<ID=%s,Unchecked=1>" : L"<ID=%s,ActiveChoice=1>", item->GetId());
}

const wchar_t* DeletionMark(IItem* item) {
  return item->GetCheck() ? L",del=1" : L"";
}

void ReportProgramStats(IItem* program, CCleanStatsRecord& record) {
  const bool suggested = GetSoftClass(program) == SoftClass::Suggested;
  ReportIntention(program, suggested ? GetSoftDefaultCheck(program) : program->GetDefCheck(), record);
  const LONGLONG size = program->GetSize();
  record.ScanAllUninstallSize += size;
  if (program->GetCheck()) record.DelAllUninstallSize += size;
  record.itemsTokens +=
      win::Format(L"<ID=%s,ScanIDUninstallSize=%I64d%s>", program->GetId(), size, DeletionMark(program));
}

void ReportTrashStats(IItem* item, CCleanStatsRecord& record) {
  const LONGLONG size = item->GetSize();
  const int count = static_cast<int>(item->GetCount());
  record.ScanAllSize += size;
  record.ScanAllFileCount += count;

  int chosenCount = 0;
  const LONGLONG chosenSize = IsCloudItem(item) ? SumCheckedDetailSize(item, &chosenCount) : 0;
  if (chosenCount > 0) {
    record.itemsTokens +=
        win::Format(L"<ID=%s,ScanIDSize=%I64d,ScanIDFileCount=%d,del=1>", item->GetId(), chosenSize, chosenCount);
  }
  if (IsCloudItem(item)) return;

  record.itemsTokens +=
      win::Format(L"<ID=%s,ScanIDSize=%I64d,ScanIDFileCount=%I64d%s>", item->GetId(), size, count, DeletionMark(item));
  if (item->GetCheck()) {
    record.DelAllSize += size;
    record.DelAllFileCount += count;
  }
}

void ReportItemStats(IItem* item, bool groupInstalled, CCleanStatsRecord& record) {
  if (item->IsInstalled() || groupInstalled) ReportIntention(item, item->GetDefCheck(), record);
  const int count = static_cast<int>(item->GetCount());
  if (count == 0) return;
  if (IsTrashItem(item)) return ReportTrashStats(item, record);

  record.ScanAllEntries += count;
  if (item->GetCheck()) record.DelAllEntries += count;
  record.itemsTokens += win::Format(L"<ID=%s,ScanIDEntries=%I64d%s>", item->GetId(), count, DeletionMark(item));
}

void ReportFindingStats(IItem* finding, CCleanStatsRecord& record) {
  if (IsSoftItem(finding)) return ReportProgramStats(finding, record);
  if (!finding->HasChildren()) return ReportItemStats(finding, false, record);
  for (const auto& item : GetItemChildren(finding)) ReportItemStats(item.Get(), finding->IsInstalled(), record);
}

}  // namespace

void ReportCleanStats(const ItemList& categories, const GroupTotalsLookup& totalsOf, CCleanStatsRecord& record) {
  record.rootTokens.clear();
  record.intentionTokens.clear();
  record.itemsTokens.clear();
  for (const auto& category : categories) {
    if (!IsItemScannable(category.Get()) || HasItemId(category.Get(), kPluginCategoryId)) continue;
    if (const auto totals = totalsOf(category.Get())) ReportGroupStats(category.Get(), *totals, record);
    for (const auto& finding : GetItemChildren(category.Get())) ReportFindingStats(finding.Get(), record);
  }
}

}  // namespace tidex
