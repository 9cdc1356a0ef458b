/*
 * Answers how much an item holds and whether a clean takes it, from the item's unit, check mark,
 * installed state and place in the tree. The clean questions first classify the item, then judge
 * that class by its amounts or its checked children. Nothing is stored here, so each answer
 * reflects the item at the moment of the call and may change during a scan or clean.
 */
#include "data/items/ItemAmounts.h"

#include <algorithm>

#include "data/items/ItemBase.h"
#include "data/items/ItemProperties.h"
#include "data/items/TrashRows.h"

namespace tidex {
namespace {

LONGLONG ChooseAmount(ItemUnit unit, LONGLONG count, LONGLONG size) {
  // Bytes with count 3 and size 4096 give 4096; with size 0 they give 3. A counted unit gives 3 in
  // both cases, and a negative result becomes 0.
  return std::max(IsCountedUnit(unit) || size <= 0 ? count : size, 0LL);
}

bool IsCheckedAndNotEmpty(const ComPtr<IItem>& item) {
  const ItemUnit unit = item->GetUnit();
  return item->GetCheck() && (unit == ItemUnit::Bytes || IsCountedUnit(unit)) && GetItemAmount(item.Get()) > 0;
}

bool HasCheckedChild(IItem* item) {
  return std::ranges::any_of(GetItemChildren(item), [](const auto& child) { return child->GetCheck(); });
}

// What decides whether a checked item takes part in a clean.
enum class Selection {
  Never,
  Always,       // a program
  PluginGroup,  // its checked plug-ins
  ByAmount,
};

// The order of the tests matters: an item in bytes is judged by amount wherever it sits, and only
// then does the parent decide. An item in another unit without a parent is never selected.
Selection ClassifySelection(IItem* item) {
  if (!item || !item->IsInstalled() || !item->GetCheck()) return Selection::Never;
  if (item->GetUnit() == ItemUnit::Bytes) return Selection::ByAmount;

  IItem* const parent = item->GetParent();
  if (HasItemId(parent, kSoftCategoryId)) return Selection::Always;
  if (HasItemId(parent, kPluginCategoryId)) {
    return HasItemId(item, kTrustedPluginGroupId) ? Selection::Never : Selection::PluginGroup;
  }
  return parent ? Selection::ByAmount : Selection::Never;
}

bool IsAnything(IItem* item, LONGLONG count, LONGLONG size) {
  // A size without a count is enough only for an item in bytes.
  return count > 0 || (item->GetUnit() == ItemUnit::Bytes && size > 0);
}

bool IsSelected(IItem* item, Selection selection) {
  if (selection == Selection::PluginGroup) return item->GetCount() != 0 && HasCheckedChild(item);
  if (selection == Selection::ByAmount) return IsAnything(item, item->GetCount(), item->GetSize());
  return selection == Selection::Always;
}

}  // namespace

LONGLONG GetItemAmount(IItem* item) {
  return item ? ChooseAmount(item->GetUnit(), item->GetCount(), item->GetSize()) : 0;
}

LONGLONG GetItemCleanedAmount(IItem* item) {
  return item ? ChooseAmount(item->GetUnit(), item->GetCleanedCount(), item->GetCleanedSize()) : 0;
}

bool HasItemAmount(IItem* item) {
  return GetItemAmount(item) != 0 || GetItemCleanedAmount(item) != 0;
}

LONGLONG SumItemAmount(IItem* item, bool onlyChecked) {
  if (!item || !item->IsInstalled()) return 0;
  const auto amountOf = [onlyChecked](IItem* part) {
    return !onlyChecked || part->GetCheck() ? GetItemAmount(part) : 0;
  };
  if (!item->HasChildren()) return amountOf(item);

  LONGLONG sum = 0;
  // Goes one level down only: a child's amount already stands for what lies below it.
  for (const auto& child : GetItemChildren(item)) sum += amountOf(child.Get());
  return sum;
}

bool IsItemCleanable(IItem* item, bool needAmount) {
  if (!item) return false;
  // These two pass before the installed test, so they stay cleanable even when empty or not
  // installed.
  if (item->GetType() == ItemType::Category || HasItemId(item, kTrustedPluginGroupId)) return true;
  return item->IsInstalled() && (!needAmount || IsSoftItem(item) || SumItemAmount(item, false) > 0);
}

bool HasCheckedContent(IItem* item) {
  if (!item) return false;
  // A cloud item is judged by its checked detail rows, not by its children or amounts.
  if (IsCloudItem(item)) return CountDetailRows(item).checked > 0;
  // Mends a finding without children (an item right below its category) counted as empty: its own amount counts.
  if (!item->HasChildren()) return GetItemAmount(item) > 0;
  return std::ranges::any_of(GetItemChildren(item), IsCheckedAndNotEmpty);
}

bool IsItemSelectedToClean(IItem* item, bool* hasContent) {
  const Selection selection = ClassifySelection(item);
  const bool selected = IsSelected(item, selection);
  // A program or a plug-in group has passed its whole test by now; an item chosen by amount may
  // still have nothing checked below it.
  if (hasContent) *hasContent = selected && (selection != Selection::ByAmount || HasCheckedContent(item));
  return selected;
}

bool IsItemInCleanResult(IItem* item, bool* result) {
  const Selection selection = ClassifySelection(item);
  const bool listed =
      IsSelected(item, selection) ||
      (selection != Selection::Never && IsAnything(item, item->GetCleanedCount(), item->GetCleanedSize()));
  if (result) *result = listed;
  return listed;
}

}  // namespace tidex
