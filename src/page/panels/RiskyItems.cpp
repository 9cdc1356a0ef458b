/*
 * Finds, orders and unticks the findings that need the user's consent. CollectRiskyItems walks the
 * item tree and takes the leaves that IsRiskyLeaf accepts, SortRiskyItems orders them by RankOf,
 * and LeaveOutRiskyItem unticks one and corrects its parent.
 */
#include "page/panels/RiskyItems.h"

#include <algorithm>

#include "data/engine/DataEngineHolder.h"
#include "data/items/ItemProperties.h"
#include "data/items/TrashRows.h"

namespace tidex {
namespace {

constexpr int kSoftRemovalIsRisky = 0x1;

// A cloud item is judged by its detail rows alone, before its own check is looked at.
bool IsRiskyLeaf(IItem* item) {
  if (IsCloudItem(item)) return CountRiskyDetailRows(item) > 0;
  if (!item->GetCheck() || !item->IsInstalled()) return false;
  if (IsSoftItem(item)) return (GetSoftRiskFlags(item) & kSoftRemovalIsRisky) != 0;
  return item->GetRisk() && (item->GetCount() > 0 || item->GetSize() > 0);
}

// The count matters only without a size: of two empty-sized findings with counts 5 and 9, the 9
// comes first.
auto RankOf(const ComPtr<IItem>& item) {
  const LONGLONG size = item->GetSize();
  return std::tuple(IsSoftItem(item.Get()), IsTrashItem(item.Get()), size, size > 0 ? 0 : item->GetCount());
}

}  // namespace

void CollectRiskyItems(IItem* item, ItemList& risky) {
  if (!item || HasItemId(item, kTrustedPluginGroupId)) return;
  if (!item->HasChildren() && IsRiskyLeaf(item)) risky.emplace_back(item);
  for (const auto& child : GetItemChildren(item)) CollectRiskyItems(child.Get(), risky);
}

void SortRiskyItems(ItemList& items) {
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return RankOf(a) > RankOf(b); });
}

IItem* LeaveOutRiskyItem(IItem* finding) {
  if (IsCloudItem(finding)) {
    SetDetailRowsCheck(finding, false);
  } else {
    finding->SetCheck(FALSE, TRUE);
  }
  GetDataEngineHolder().SetItemIgnored(finding, true);

  if (IsSoftItem(finding)) return finding;
  IItem* const parent = finding->GetParent();
  if (!parent) return nullptr;
  const ItemList siblings = GetItemChildren(parent);
  // The parent stays checked while at least one child is, so the finding must be unticked before
  // this.
  parent->SetCheck(std::ranges::any_of(siblings, [](const auto& item) { return item->GetCheck(); }), FALSE);
  // Mends a tile left ticked: a finding right under its category is reported itself.
  return parent->GetType() == ItemType::Category ? finding : parent;
}

}  // namespace tidex
