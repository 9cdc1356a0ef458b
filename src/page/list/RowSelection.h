// What a finding's check box shows, and how much it adds to its group's selected amount. Any thread.
#pragma once

#include <tidex/Item.h>

#include "core/ui/Element.h"

namespace tidex {

struct RowSelection {
  BoxState state = BoxState::Unchecked;
  LONGLONG amount = 0;  // bytes or entries, by the item's unit
};

constexpr BoxState ToBoxState(int checked, int total) {
  if (checked == 0) return BoxState::Unchecked;
  return checked == total ? BoxState::Checked : BoxState::Partly;
}

// Junk whose files, not whose children, are what the user picks.
bool IsChosenByFile(IItem* item);

RowSelection ReadRowSelection(IItem* item);

// Checks or unchecks the item with all that lies below it.
void SetFindingCheck(IItem* item, bool checked);

// Forgets the user's choices for the finding, in the tree and in the stored ignore list.
void RestoreDefaultCheck(IItem* item);

}  // namespace tidex
