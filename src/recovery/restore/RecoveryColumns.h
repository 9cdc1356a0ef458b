// What the list pages of the recovery centre share: a header of titled columns above a list of full-width rows, each
// with a check box, and the box that checks them all. UI thread.
#pragma once

#include <span>

#include "core/ui/VistrelUIBase.h"

namespace tidex {

struct RecoveryColumn {
  int left;  // from the header's left, at 100%
  int right;
  const wchar_t* title;  // a text of the page's resources
};

// Adds the header to the page's root, 25 pixels high and 2 above the list, as wide as the list, and hands it to the
// list. False, with nothing added, when the engine cannot make one.
bool CreateRecoveryColumnHeader(const CVistrelUIBase& page, const CElement& list,
                                std::span<const RecoveryColumn> columns, bool scaleTitleOffset);

// Of a box that stands for `total` boxes of which `checked` are.
BoxState CombinedBoxState(size_t checked, size_t total);

// The row whose cell holds `part`: rows keep their buttons in a cell.
CElement RowOfCellPart(const CElement& part);

// Keeps the row's own top and height.
void SpanListWidth(const CElement& row, const CElement& list);

}  // namespace tidex
