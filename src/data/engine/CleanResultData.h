// The process-wide record of the last clean: the cleaning panel fills it and the result panel shows it. Any thread;
// records are handed out as copies.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/ItemBase.h"
#include "win/Sync.h"

namespace tidex {

struct CategoryResult {
  LONGLONG amount = 0;
  int count = 0;
  ItemUnit unit = ItemUnit::None;
  std::wstring categoryId;
  std::wstring iconName;
};

// Mends findings kept without references that outlived the tree: each one is held.
// A finding that a running program held.
struct BlockedItem {
  std::wstring categoryId;
  ComPtr<IItem> item;
};

class CCleanResultData {
 public:
  // Empties everything and lets go of the items.
  void Reset();

  LONGLONG GetTotalSize() const;
  void SetTotalSize(LONGLONG size);
  bool NeedsReboot() const;
  void SetNeedsReboot(bool needed);
  // How many entries were left unchecked when the clean began.
  int GetUncleanCount() const;
  void SetUncleanCount(int count);

  // A category keeps its first record.
  void AddCategoryResult(CategoryResult result);
  void AddToCategoryResult(std::wstring_view categoryId, LONGLONG amount);
  // Heaviest first; answers their number.
  int SortCategoryResults();
  int GetCategoryResultCount() const;
  std::optional<CategoryResult> GetCategoryResult(int index) const;
  std::vector<CategoryResult> GetCategoryResults() const;

  // Null items are not added, here and below.
  void AddBlockedItem(IItem* item, std::wstring categoryId);
  bool HasBlockedItems() const { return GetBlockedItemCount() > 0; }
  int GetBlockedItemCount() const;
  std::optional<BlockedItem> GetBlockedItem(int index) const;
  std::vector<BlockedItem> GetBlockedItems() const;

  void AddCleanedItem(IItem* item);
  ItemList GetCleanedItems() const;

 private:
  struct State {
    bool needsReboot = false;
    LONGLONG totalSize = 0;
    int uncleanCount = 0;
    std::vector<CategoryResult> categoryResults;
    std::vector<BlockedItem> blockedItems;
    ItemList cleanedItems;
  };

  mutable win::CCriticalSection m_lock;
  State m_state;
};

CCleanResultData& GetCleanResultData();

}  // namespace tidex
