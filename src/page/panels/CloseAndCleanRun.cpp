#include "page/panels/CloseAndCleanRun.h"

#include <algorithm>

#include "data/items/ItemAmounts.h"
#include "data/items/ItemProperties.h"

namespace tidex {

CCloseAndCleanRun::CCloseAndCleanRun(CCleanResultData& result, const ItemList& findings) : m_result(result) {
  for (const auto& finding : findings) {
    m_pending.push_back({finding, finding->GetCleanedSize(), GetItemCleanedAmount(finding.Get())});
  }
}

CCloseAndCleanRun::Progress CCloseAndCleanRun::OnItemEnded(IItem* item, HRESULT outcome) {
  const auto pending = std::ranges::find_if(
      m_pending, [item](const Pending& entry) { return entry.finding == item || entry.finding == item->GetParent(); });
  if (pending == m_pending.end()) return Progress::None;

  if (outcome != S_OK) {
    pending->failed = true;
  } else if (item->GetCheck()) {
    if (item->NeedsReboot()) m_result.SetNeedsReboot(true);
    if (item->GetType() == ItemType::Item && IsPluginItem(item)) m_result.AddCleanedItem(item);
  }
  if (pending->finding.Get() != item) return Progress::None;

  const Pending ended = *pending;
  m_pending.erase(pending);
  Account(ended);
  return ended.failed ? Progress::FindingFailed : Progress::FindingCleaned;
}

void CCloseAndCleanRun::Account(const Pending& ended) {
  IItem* const finding = ended.finding.Get();
  const LONGLONG amount = GetItemCleanedAmount(finding) - ended.cleanedAmountBefore;
  if (amount <= 0) return;
  if (finding->GetUnit() == ItemUnit::Bytes) m_freedBytes += finding->GetCleanedSize() - ended.cleanedSizeBefore;
  if (IItem* const category = finding->GetParent()) m_result.AddToCategoryResult(category->GetId(), amount);

  // Mends findings added twice: plug-ins were listed one by one, and one cleaned half-way is listed already.
  const ItemList cleaned = m_result.GetCleanedItems();
  if (!IsPluginItem(finding) && std::find(cleaned.begin(), cleaned.end(), ended.finding) == cleaned.end()) {
    m_result.AddCleanedItem(finding);
  }
}

ItemList CCloseAndCleanRun::GetPendingFindings() const {
  ItemList findings;
  for (const Pending& pending : m_pending) findings.push_back(pending.finding);
  return findings;
}

}  // namespace tidex
