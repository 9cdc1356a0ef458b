// Describes what was found and what the user chose, for the records that are sent when the clean ends. UI thread.
#pragma once

#include <functional>
#include <optional>

#include "core/usage/CleanStatsRecord.h"
#include "data/items/ItemBase.h"

namespace tidex {

// What the list shows of one category.
struct GroupTotals {
  int rowCount = 0;
  LONGLONG total = 0;
  LONGLONG selected = 0;
};

// Answers nothing for a category that the list does not show.
using GroupTotalsLookup = std::function<std::optional<GroupTotals>(IItem* category)>;

// Adds to the record's counters and replaces its root, intention and items tokens. Plug-ins are not described.
void ReportCleanStats(const ItemList& categories, const GroupTotalsLookup& totalsOf, CCleanStatsRecord& record);

}  // namespace tidex
