#include "data/engine/CleanResultData.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <utility>

#include "data/items/ElementAt.h"
#include "data/items/ItemOrder.h"

namespace tidex {
namespace {

// Of two that weigh the same, the one with a unit goes first.
LONGLONG SortKeyOf(const CategoryResult& result) {
  return WeighAmount(result.amount, result.unit) + (result.unit == ItemUnit::None ? 0 : 1);
}

}  // namespace

CCleanResultData& GetCleanResultData() {
  // Never freed: its items may belong to engine modules that are gone by the time the process ends.
  static auto* const data = new CCleanResultData;
  return *data;
}

void CCleanResultData::Reset() {
  State dropped;  // its items are released outside the lock
  std::scoped_lock lock(m_lock);
  std::swap(dropped, m_state);
}

LONGLONG CCleanResultData::GetTotalSize() const {
  std::scoped_lock lock(m_lock);
  return m_state.totalSize;
}

void CCleanResultData::SetTotalSize(LONGLONG size) {
  std::scoped_lock lock(m_lock);
  m_state.totalSize = size;
}

bool CCleanResultData::NeedsReboot() const {
  std::scoped_lock lock(m_lock);
  return m_state.needsReboot;
}

void CCleanResultData::SetNeedsReboot(bool needed) {
  std::scoped_lock lock(m_lock);
  m_state.needsReboot = needed;
}

int CCleanResultData::GetUncleanCount() const {
  std::scoped_lock lock(m_lock);
  return m_state.uncleanCount;
}

void CCleanResultData::SetUncleanCount(int count) {
  std::scoped_lock lock(m_lock);
  m_state.uncleanCount = count;
}

void CCleanResultData::AddCategoryResult(CategoryResult result) {
  std::scoped_lock lock(m_lock);
  auto& results = m_state.categoryResults;
  if (std::ranges::count(results, result.categoryId, &CategoryResult::categoryId) == 0)
    results.push_back(std::move(result));
}

void CCleanResultData::AddToCategoryResult(std::wstring_view categoryId, LONGLONG amount) {
  std::scoped_lock lock(m_lock);
  const auto found = std::ranges::find(m_state.categoryResults, categoryId, &CategoryResult::categoryId);
  if (found != m_state.categoryResults.end()) found->amount += amount;
}

int CCleanResultData::SortCategoryResults() {
  std::scoped_lock lock(m_lock);
  std::ranges::stable_sort(m_state.categoryResults, std::greater(), SortKeyOf);
  return GetCategoryResultCount();
}

int CCleanResultData::GetCategoryResultCount() const {
  std::scoped_lock lock(m_lock);
  return static_cast<int>(m_state.categoryResults.size());
}

std::optional<CategoryResult> CCleanResultData::GetCategoryResult(int index) const {
  std::scoped_lock lock(m_lock);
  return ElementAt<CategoryResult, std::optional<CategoryResult>>(m_state.categoryResults, index);
}

std::vector<CategoryResult> CCleanResultData::GetCategoryResults() const {
  std::scoped_lock lock(m_lock);
  return m_state.categoryResults;
}

void CCleanResultData::AddBlockedItem(IItem* item, std::wstring categoryId) {
  std::scoped_lock lock(m_lock);
  if (item) m_state.blockedItems.push_back({std::move(categoryId), item});
}

int CCleanResultData::GetBlockedItemCount() const {
  std::scoped_lock lock(m_lock);
  return static_cast<int>(m_state.blockedItems.size());
}

std::optional<BlockedItem> CCleanResultData::GetBlockedItem(int index) const {
  std::scoped_lock lock(m_lock);
  return ElementAt<BlockedItem, std::optional<BlockedItem>>(m_state.blockedItems, index);
}

std::vector<BlockedItem> CCleanResultData::GetBlockedItems() const {
  std::scoped_lock lock(m_lock);
  return m_state.blockedItems;
}

void CCleanResultData::AddCleanedItem(IItem* item) {
  std::scoped_lock lock(m_lock);
  if (item) m_state.cleanedItems.emplace_back(item);
}

ItemList CCleanResultData::GetCleanedItems() const {
  std::scoped_lock lock(m_lock);
  return m_state.cleanedItems;
}

}  // namespace tidex
