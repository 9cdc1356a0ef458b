// The orders in which findings are listed. Any thread.
#pragma once

#include <tidex/Item.h>

#include "data/items/ItemBase.h"

namespace tidex {

// An amount as the bytes it is worth, so that findings of different units can be ranked.
LONGLONG WeighAmount(LONGLONG amount, ItemUnit unit);

// Both are stable. The display order puts first what is scannable, installed, pinned, checked and heavy, in this order
// of importance.
void SortIntoDisplayOrder(ItemList& items);
void SortByAscendingSize(ItemList& items);

}  // namespace tidex
