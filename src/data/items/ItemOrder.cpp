#include "data/items/ItemOrder.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "data/items/ItemAmounts.h"
#include "data/items/ItemProperties.h"

namespace tidex {
namespace {

constexpr double kBytesPerEntry = 10485.76f;  // in single precision, so that 100 entries weigh just under 1 MB
constexpr double kBytesPerPiece = 126976;

// What the orders go by, read once so that it cannot change during a sort.
struct Ranked {
  explicit Ranked(const ComPtr<IItem>& source)
      : item(source),
        scannable(IsItemScannable(item.Get())),
        installed(item->IsInstalled()),
        pinned(item->IsPinned()),
        plugin(IsPluginItem(item.Get())),
        checked(item->GetCheck()),
        unit(item->GetUnit()),
        count(item->GetCount()),
        size(item->GetSize()) {}

  bool HasKnownUnit() const { return unit >= ItemUnit::Bytes && unit <= ItemUnit::SoftwareBytes; }
  LONGLONG Weight() const { return WeighAmount(IsCountedUnit(unit) ? count : size, unit); }

  ComPtr<IItem> item;
  bool scannable;
  bool installed;
  bool pinned;
  bool plugin;
  bool checked;
  ItemUnit unit;
  LONGLONG count;
  LONGLONG size;
};

bool IsHeavier(const Ranked& a, const Ranked& b) {
  if (!a.HasKnownUnit() || !b.HasKnownUnit()) return false;
  if (a.Weight() != b.Weight()) return a.Weight() > b.Weight();
  return a.unit == b.unit && a.count > b.count;
}

bool IsShownBefore(const Ranked& a, const Ranked& b) {
  if (!a.scannable || !b.scannable) return a.scannable;
  if (!a.installed || !b.installed) return a.installed;
  // Mends two pinned plug-ins each going before the other: a plug-in goes first, else they are equal.
  if (a.pinned && b.pinned) return a.plugin && !b.plugin;
  if (a.pinned != b.pinned) return a.pinned;
  if (a.checked != b.checked) return a.checked;
  return IsHeavier(a, b);
}

bool IsSmaller(const Ranked& a, const Ranked& b) {
  return std::tie(a.size, a.count) < std::tie(b.size, b.count);
}

void SortBy(ItemList& items, bool (*goesBefore)(const Ranked&, const Ranked&)) {
  std::vector<Ranked> ranked(items.begin(), items.end());
  std::ranges::stable_sort(ranked, goesBefore);
  std::ranges::transform(ranked, items.begin(), &Ranked::item);
}

}  // namespace

LONGLONG WeighAmount(LONGLONG amount, ItemUnit unit) {
  if (!IsCountedUnit(unit)) return amount;
  return static_cast<LONGLONG>(static_cast<double>(amount) *
                               (unit == ItemUnit::Pieces ? kBytesPerPiece : kBytesPerEntry));
}

void SortIntoDisplayOrder(ItemList& items) {
  SortBy(items, IsShownBefore);
}

void SortByAscendingSize(ItemList& items) {
  SortBy(items, IsSmaller);
}

}  // namespace tidex
