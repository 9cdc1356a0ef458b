#include "page/panels/CleanTally.h"

#include <utility>

#include "data/items/ItemAmounts.h"
#include "data/items/ItemProperties.h"

namespace tidex {
namespace {

constexpr wchar_t kUncleanResultId[] = L"0";

CategoryResult MakeResult(IItem* category, LONGLONG amount, int count) {
  return {.amount = amount,
          .count = count,
          .unit = IsItemScannable(category) ? category->GetUnit() : ItemUnit::None,
          .categoryId = category->GetId(),
          .iconName = category->GetIcon()};
}

}  // namespace

CCleanTally::CCleanTally(CCleanResultData& result, const std::vector<IItem*>& categories) : m_result(result) {
  for (IItem* category : categories) {
    for (const auto& finding : GetItemChildren(category)) {
      m_cleanedBefore[finding.Get()] = {finding->GetCleanedSize(), finding->GetCleanedCount()};
    }
  }
}

// Mends counting again what a detail dialog or an earlier round removed and recorded: only this clean's part counts.
CCleanTally::Cleaned CCleanTally::NewlyCleaned(IItem* finding) const {
  const auto known = m_cleanedBefore.find(finding);
  const Cleaned before = known != m_cleanedBefore.end() ? known->second : Cleaned{};
  return {finding->GetCleanedSize() - before.size, finding->GetCleanedCount() - before.count};
}

void CCleanTally::NoteReport(IItem* item, HRESULT outcome) {
  if (!item->GetCheck()) return;
  if (item->GetType() == ItemType::Group) {
    if (NewlyCleaned(item).count > 0) m_result.AddCleanedItem(item);
    return;
  }
  // Mends a failed removal shown as cleaned: a program or plug-in that did not go is not listed and asks no restart.
  if (outcome != S_OK || !(IsSoftItem(item) || IsPluginItem(item))) return;
  if (item->NeedsReboot()) m_result.SetNeedsReboot(true);
  if (IsSoftItem(item)) m_result.AddCleanedItem(item);
}

// Mends a program that failed counted as removed: a program, also the last of its category, counts only when it went.
void CCleanTally::AddFinding(IItem* finding, HRESULT outcome) {
  if (!finding->GetCheck()) return;
  const Cleaned cleaned = NewlyCleaned(finding);
  const ItemUnit unit = finding->GetUnit();
  if (outcome == S_OK) {
    if (unit == ItemUnit::Bytes) {
      m_totalSize += cleaned.size;
      m_categoryAmount += cleaned.size;
    } else if (unit == ItemUnit::SoftwareBytes) {
      ++m_categoryCount;
      m_categoryAmount += cleaned.size;
    } else if (IsCountedUnit(unit) && !IsPluginItem(finding)) {
      m_categoryAmount += cleaned.count;
    }
    return;
  }
  if (outcome != kItemHeld) return;

  if (IsTrashItem(finding) && !IsPluginItem(finding)) {
    m_totalSize += cleaned.size;
    m_categoryAmount += cleaned.size;
  } else if (!IsPluginItem(finding)) {
    m_categoryAmount += cleaned.count;
  }
  IItem* const category = finding->GetParent();
  if (category && SumItemAmount(finding, true) > 0) m_result.AddBlockedItem(finding, category->GetId());
}

void CCleanTally::AddPlugin(IItem* plugin, HRESULT outcome) {
  if (plugin->GetCheck() && outcome == S_OK) m_categoryAmount += plugin->GetCleanedCount();
}

void CCleanTally::CloseCategory(IItem* category) {
  m_result.AddCategoryResult(
      MakeResult(category, std::exchange(m_categoryAmount, 0), std::exchange(m_categoryCount, 0)));
}

void CCleanTally::Finish(const ItemList& allCategories) {
  for (const auto& category : allCategories) {
    if (SumItemAmount(category.Get(), false) == 0 && GetItemCleanedAmount(category.Get()) == 0) {
      m_result.AddCategoryResult(MakeResult(category.Get(), 0, 0));
    }
  }
  m_result.AddCategoryResult({.amount = m_result.GetUncleanCount(),
                              .unit = ItemUnit::Items,
                              .categoryId = kUncleanResultId,
                              .iconName = L"IDR_UNCLEAN_ICON"});
  m_result.SetTotalSize(m_totalSize);
  m_result.SortCategoryResults();
}

}  // namespace tidex
