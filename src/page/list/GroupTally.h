// The sums over a group's tiles that its header shows. They grow tile by tile, so that filling a group stays linear.
// UI thread.
#pragma once

#include <tidex/Item.h>

#include <string>
#include <unordered_map>

#include "page/list/RowSelection.h"

namespace tidex {

// What the group's check box stands for: files, children, or the findings themselves.
struct CheckableCount {
  int checked = 0;
  int total = 0;
};

class CGroupTally {
 public:
  void AddTile(IItem* item, bool hasCheckBox);
  // Before the tiles are added anew. The amounts stay.
  void ForgetTiles();

  void AddAmount(LONGLONG amount) { m_totalAmount += amount; }
  void SetTotalAmount(LONGLONG amount) { m_totalAmount = amount; }
  void Select(IItem* item, LONGLONG amount);
  void Unselect(IItem* item);

  CheckableCount CountCheckable() const { return m_checkable; }
  LONGLONG GetTotalAmount() const { return m_totalAmount; }
  // For the software category the number of selected programs, else the sum of the selected amounts.
  LONGLONG GetSelectedSum(IItem* category) const;
  // With the UI engine's markup.
  std::wstring FormatSummary(IItem* category) const;

 private:
  int m_tiles = 0;
  CheckableCount m_checkable;
  CheckableCount m_plugins;
  LONGLONG m_totalAmount = 0;
  LONGLONG m_selectedAmount = 0;
  std::unordered_map<IItem*, LONGLONG> m_selectedAmounts;
};

}  // namespace tidex
