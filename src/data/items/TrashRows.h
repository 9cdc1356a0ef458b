// Sums and choices over the files of a junk item, or of its children when it has some. Other items count as having no
// files and are left alone. Excluded files take no part. Any thread.
#pragma once

#include <tidex/Item.h>

#include <functional>

namespace tidex {

class CSweeperDetail;

// Visits the item's own files, the excluded ones too, without leaving the rows in the item. A visitor that wants to
// keep a row takes a reference.
void ForEachOwnTrashRow(IItem* item, const std::function<void(CSweeperDetail&)>& visit);

struct TrashSelection {
  int count = 0;
  LONGLONG size = 0;
};
// The checked ones among the item's own files.
TrashSelection GetOwnTrashSelection(IItem* item);

// The size of the checked files. Their number is added to `count`, when given.
LONGLONG SumCheckedDetailSize(IItem* item, int* count = nullptr);

struct DetailRowCounts {
  int checked = 0;
  int total = 0;
};
DetailRowCounts CountDetailRows(IItem* item);

// The checked files that are not rated safe.
int CountRiskyDetailRows(IItem* item);

// Checks or unchecks every file and the item that holds it.
void SetDetailRowsCheck(IItem* item, bool checked);
// Checks exactly the safe files, and the items that then hold a checked one. Answers whether the item ended checked.
bool ResetDetailRowsToDefault(IItem* item);

}  // namespace tidex
