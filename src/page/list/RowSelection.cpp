/*
 * Turns the check state of an item into a box state and an amount, and writes the user's or the
 * default choice back. A finding is read in one of three ways: by its detail rows, by its direct
 * children, or by itself. Writing follows the same split, so a new kind of finding needs a branch
 * in both ReadRowSelection and RestoreDefaultCheck.
 */
#include "page/list/RowSelection.h"

#include "core/store/CleanIniStore.h"
#include "data/engine/DataEngineHolder.h"
#include "data/items/ItemAmounts.h"
#include "data/items/ItemBase.h"
#include "data/items/ItemProperties.h"
#include "data/items/TrashRows.h"

namespace tidex {
namespace {

RowSelection ReadFileSelection(IItem* item) {
  const DetailRowCounts files = CountDetailRows(item);
  return {ToBoxState(files.checked, files.total), SumCheckedDetailSize(item)};
}

RowSelection ReadOwnSelection(IItem* item) {
  const bool counted = item->GetUnit() == ItemUnit::Entries || item->GetUnit() == ItemUnit::Items;
  return {BoxState::Checked, counted ? item->GetCount() : item->GetSize()};
}

// With two of three children checked the box is Partly, and the amount sums those two.
RowSelection ReadChildSelection(const ItemList& children) {
  int checked = 0;
  LONGLONG amount = 0;
  for (const auto& child : children) {
    if (!child->GetCheck()) continue;
    ++checked;
    amount += IsCountedUnit(child->GetUnit()) ? child->GetCount() : child->GetSize();
  }
  return {ToBoxState(checked, static_cast<int>(children.size())), amount};
}

void ForgetIgnoreMark(IItem* item) {
  if (!GetDataEngineHolder().HasEngine()) return;
  CCleanIniStore& store = GetCleanIniStore();
  store.IgnoreList().RemoveIgnored(item, store.GetIniPath());
}

void RestoreDefaultsOfChildren(IItem* item) {
  bool anyChecked = false;
  for (const auto& child : GetItemChildren(item)) {
    child->SetCheck(child->GetDefCheck(), /*recursive=*/TRUE);
    ForgetIgnoreMark(child.Get());
    anyChecked |= child->GetCheck() != FALSE;
  }
  // Not recursive, because the item's own check would otherwise overwrite the defaults just given
  // to its children.
  item->SetCheck(anyChecked, /*recursive=*/FALSE);
}

}  // namespace

bool IsChosenByFile(IItem* item) {
  return IsTrashItem(item) && IsCloudItem(item);
}

RowSelection ReadRowSelection(IItem* item) {
  // An unchecked item answers Unchecked and 0 even if something below it is still checked.
  if (!item->GetCheck()) return {};
  if (IsChosenByFile(item)) return ReadFileSelection(item);
  const ItemList children = GetItemChildren(item);
  return children.empty() ? ReadOwnSelection(item) : ReadChildSelection(children);
}

void SetFindingCheck(IItem* item, bool checked) {
  item->SetCheck(checked, /*recursive=*/TRUE);
  // Such an item is read back through its detail rows, so they must follow its check.
  if (IsChosenByFile(item)) SetDetailRowsCheck(item, checked);
}

void RestoreDefaultCheck(IItem* item) {
  if (IsSoftItem(item)) {
    const bool suggested = GetSoftClass(item) == SoftClass::Suggested;
    item->SetCheck(suggested ? GetSoftDefaultCheck(item) : item->GetDefCheck(), /*recursive=*/TRUE);
    ForgetIgnoreMark(item);
  } else if (IsChosenByFile(item)) {
    ResetDetailRowsToDefault(item);
  } else if (item->HasChildren()) {
    RestoreDefaultsOfChildren(item);
  } else {
    item->SetCheck(item->GetDefCheck(), /*recursive=*/FALSE);
    ForgetIgnoreMark(item);
  }
}

}  // namespace tidex
