/*
 * Keeps running sums for one group and turns them into the summary text of its header. Tile counts
 * and selected amounts are separate: the former are cleared and counted anew with the tiles, the
 * latter follow single items as they are selected and unselected. The category decides which sums
 * appear in the text.
 */
#include "page/list/GroupTally.h"

#include <algorithm>

#include "core/text/SizeText.h"
#include "core/ui/ResourceTable.h"
#include "data/items/ItemBase.h"
#include "data/items/ItemProperties.h"
#include "data/items/TrashRows.h"
#include "win/Format.h"

namespace tidex {
namespace {

constexpr wchar_t kSummaryFormat[] =
    L"[.]color=rgb(88,88,88);size=10[/.]共%d项 [.]color=rgb(88,88,88);[/.]%s，已选中[.]color=rgb(255,121,1);[/.]%s";

CheckableCount CountChildren(IItem* item) {
  const ItemList children = GetItemChildren(item);
  const auto isChecked = [](const ComPtr<IItem>& child) { return child->GetCheck() != FALSE; };
  return {static_cast<int>(std::ranges::count_if(children, isChecked)), static_cast<int>(children.size())};
}

CheckableCount CountEntries(IItem* item) {
  if (IsCloudItem(item)) {
    const DetailRowCounts files = CountDetailRows(item);
    return {files.checked, files.total};
  }
  // An item without children stands for itself: 1 of 1 when checked, 0 of 1 when not.
  return item->HasChildren() ? CountChildren(item) : CheckableCount{item->GetCheck() ? 1 : 0, 1};
}

std::wstring FormatAmount(LONGLONG amount, ItemUnit unit) {
  return unit == ItemUnit::Entries || unit == ItemUnit::Items ? win::Format(L"%d条", amount) : FormatSizeText(amount);
}

}  // namespace

void CGroupTally::AddTile(IItem* item, bool hasCheckBox) {
  ++m_tiles;
  if (hasCheckBox && item->IsInstalled()) {
    const CheckableCount entries = CountEntries(item);
    m_checkable.checked += entries.checked;
    m_checkable.total += entries.total;
  }
  // An item directly below the plugin category is a group of plugins, so its children are what is
  // counted.
  if (HasItemId(item->GetParent(), kPluginCategoryId)) {
    const CheckableCount plugins = CountChildren(item);
    m_plugins.total += plugins.total;
    // Checked plugins count only if their group is checked too and is not the trusted one. An
    // unchecked group with 3 of 5 plugins checked adds 5 to the total and 0 to the checked.
    if (item->GetCheck() && !HasItemId(item, kTrustedPluginGroupId)) m_plugins.checked += plugins.checked;
  }
}

void CGroupTally::ForgetTiles() {
  m_tiles = 0;
  m_checkable = {};
  m_plugins = {};
}

void CGroupTally::Select(IItem* item, LONGLONG amount) {
  // A new item starts at 0, so one formula serves first and repeated calls: 100 and then 70 for
  // the same item leave 70 in the sum, not 170. The key is a bare pointer and holds no reference
  // to the item.
  LONGLONG& recorded = m_selectedAmounts[item];
  m_selectedAmount += amount - recorded;
  recorded = amount;
}

void CGroupTally::Unselect(IItem* item) {
  // An item that was not selected yields an empty node, so unselecting twice does not subtract
  // twice.
  if (const auto entry = m_selectedAmounts.extract(item)) m_selectedAmount -= entry.mapped();
}

LONGLONG CGroupTally::GetSelectedSum(IItem* category) const {
  return HasItemId(category, kSoftCategoryId) ? m_selectedAmounts.size() : m_selectedAmount;
}

std::wstring CGroupTally::FormatSummary(IItem* category) const {
  if (!IsItemScannable(category)) return LoadStringByName(L"IDS_GROUP_UNSELECT");
  if (HasItemId(category, kPluginCategoryId)) {
    return win::Format(LoadStringByName(L"IDS_GROUP_PLUGIN_SELECT"), m_tiles, m_plugins.total, m_plugins.checked);
  }
  if (HasItemId(category, kSoftCategoryId)) {
    return win::Format(LoadStringByName(L"IDS_GROUP_SOFT_SELECT"), m_tiles, GetSelectedSum(category));
  }
  const ItemUnit unit = category->GetUnit();
  // The order must match the format: tiles, total amount, selected amount.
  return win::Format(kSummaryFormat, m_tiles, FormatAmount(m_totalAmount, unit), FormatAmount(m_selectedAmount, unit));
}

}  // namespace tidex
