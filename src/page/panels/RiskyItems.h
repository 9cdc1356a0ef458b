// The findings that the user is asked about before a clean: programs to be uninstalled, items that the rules mark as
// risky, and chosen files that are not rated safe. UI thread.
#pragma once

#include "data/items/ItemBase.h"

namespace tidex {

// Appends the checked risky findings at and below `item`.
void CollectRiskyItems(IItem* item, ItemList& risky);

// Programs first, then junk; within each kind the largest first. Equal findings keep their order.
void SortRiskyItems(ItemList& items);

// Unchecks the finding for this and later cleans. Answers the item whose tile shows it: itself or its group.
IItem* LeaveOutRiskyItem(IItem* finding);

}  // namespace tidex
