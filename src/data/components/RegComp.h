// The component for registry leftovers. A plain clean only collects the items; the data manager then has them removed
// in one batch, for which the engine writes one backup. Threads: as IComponent says.
#pragma once

#include <string>
#include <vector>

#include "data/components/TraceBackedComp.h"

namespace tidex {

class CRegComp final : public CTraceBackedComp {
 public:
  // Removes what CleanItem has collected since the last call.
  void CleanPending();

  // IComponent
  const wchar_t* GetId() override { return kRegistryComponentId; }
  HRESULT CleanItem(IItem* item, BOOL* removed) override;

 private:
  std::vector<std::wstring> m_pendingIds;  // thread of the clean
};

}  // namespace tidex
