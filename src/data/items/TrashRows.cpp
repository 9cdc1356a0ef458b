#include "data/items/TrashRows.h"

#include "data/items/ItemBase.h"
#include "data/items/ItemProperties.h"
#include "data/items/SweeperDetail.h"

namespace tidex {
namespace {

// The items whose own files count as the files of `item`.
ItemList GetRowHolders(IItem* item) {
  if (!IsTrashItem(item)) return {};
  return item->HasChildren() ? GetItemChildren(item) : ItemList{ComPtr<IItem>(item)};
}

void ForEachIncludedRow(IItem* holder, const std::function<void(CSweeperDetail&)>& visit) {
  ForEachOwnTrashRow(holder, [&](CSweeperDetail& row) {
    if (!row.IsExcluded()) visit(row);
  });
}

}  // namespace

void ForEachOwnTrashRow(IItem* item, const std::function<void(CSweeperDetail&)>& visit) {
  CItemBase* const base = CItemBase::From(item);
  if (!base || !IsTrashItem(item)) return;
  for (int index = 0, count = item->GetDetailCount(); index < count; ++index) {
    const ComPtr<IDetail> row = base->TakeDetail(index);
    if (CSweeperDetail* const file = CSweeperDetail::From(row.Get())) visit(*file);
  }
}

TrashSelection GetOwnTrashSelection(IItem* item) {
  TrashSelection selection;
  ForEachOwnTrashRow(item, [&](CSweeperDetail& row) {
    if (!row.IsSelected()) return;
    ++selection.count;
    selection.size += row.GetSize();
  });
  return selection;
}

LONGLONG SumCheckedDetailSize(IItem* item, int* count) {
  LONGLONG size = 0;
  for (const auto& holder : GetRowHolders(item)) {
    const TrashSelection selection = GetOwnTrashSelection(holder.Get());
    size += selection.size;
    if (count) *count += selection.count;
  }
  return size;
}

DetailRowCounts CountDetailRows(IItem* item) {
  DetailRowCounts counts;
  for (const auto& holder : GetRowHolders(item)) {
    ForEachIncludedRow(holder.Get(), [&](CSweeperDetail& row) {
      ++counts.total;
      if (row.IsChecked()) ++counts.checked;
    });
  }
  return counts;
}

int CountRiskyDetailRows(IItem* item) {
  int risky = 0;
  for (const auto& holder : GetRowHolders(item)) {
    ForEachIncludedRow(holder.Get(), [&](CSweeperDetail& row) {
      if (row.IsChecked() && !row.IsSafe()) ++risky;
    });
  }
  return risky;
}

void SetDetailRowsCheck(IItem* item, bool checked) {
  for (const auto& holder : GetRowHolders(item)) {
    holder->SetCheck(checked, TRUE);
    ForEachIncludedRow(holder.Get(), [checked](CSweeperDetail& row) { row.SetChecked(checked); });
  }
}

bool ResetDetailRowsToDefault(IItem* item) {
  if (!IsTrashItem(item)) return false;
  bool anyChecked = false;
  for (const auto& holder : GetRowHolders(item)) {
    bool holderChecked = false;
    ForEachIncludedRow(holder.Get(), [&](CSweeperDetail& row) {
      row.SetChecked(row.IsSafe());
      holderChecked = holderChecked || row.IsSafe();
    });
    holder->SetCheck(holderChecked, FALSE);
    anyChecked = anyChecked || holderChecked;
  }
  item->SetCheck(anyChecked, FALSE);
  return anyChecked;
}

}  // namespace tidex
