// How much an item holds and whether it takes part in a clean, answered the same way for the list, the panels and the
// dialogs. A null item answers 0 or false. Any thread.
#pragma once

#include <tidex/Item.h>

namespace tidex {

// Entries, items and pieces are counted; the other units are bytes.
constexpr bool IsCountedUnit(ItemUnit unit) {
  return unit == ItemUnit::Entries || unit == ItemUnit::Items || unit == ItemUnit::Pieces;
}

// What the list shows: the count for a counted unit, else the size, or the count when there is no size. Never negative.
LONGLONG GetItemAmount(IItem* item);
LONGLONG GetItemCleanedAmount(IItem* item);
bool HasItemAmount(IItem* item);
// Over the children, or the item's own when it has none; 0 when it is not installed.
LONGLONG SumItemAmount(IItem* item, bool onlyChecked);

// Whether the item is worth a tile of its own.
bool IsItemCleanable(IItem* item, bool needAmount);
// Whether something below the item is checked and not empty. A childless item is its own content.
bool HasCheckedContent(IItem* item);

// The out flag may be null. It is always written: here it tells whether a clean would find something to do.
bool IsItemSelectedToClean(IItem* item, bool* hasContent = nullptr);
// The same test with what has already been cleaned counting too. The out flag gets the result.
bool IsItemInCleanResult(IItem* item, bool* result = nullptr);

}  // namespace tidex
