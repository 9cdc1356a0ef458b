/*
 * Collects the ids of leaf items as they are cleaned and later has their applications cleaned in
 * one engine call.
 */
#include "data/components/RegComp.h"

#include <utility>

#include "data/items/ItemBase.h"

namespace tidex {

HRESULT CRegComp::CleanItem(IItem* item, BOOL*) {
  if (!IsLeaf(item)) return S_OK;
  m_pendingIds.emplace_back(item->GetId());
  CItemBase::From(item)->AccountCleanedCount(item->GetCount());
  return S_OK;
}

void CRegComp::CleanPending() {
  // Empties the list before the engine is looked for, so without an engine the ids are gone.
  const std::vector<std::wstring> ids = std::exchange(m_pendingIds, {});
  const auto engine = Traces().GetTraceEngine();
  if (!engine) return;

  std::vector<int> apps;
  for (const std::wstring& id : ids) {
    if (const auto found = engine->FindApp(id)) apps.push_back(found->app);
  }
  if (!apps.empty()) engine->Clean(markwipe::kRegistryCategory, apps);
}

}  // namespace tidex
