// The component for usage traces, which also does the work of the registry and cookie components. An item whose id
// the engine does not know is left alone by every operation. Threads: as IComponent says.
#pragma once

#include <tidex/ItemIds.h>

#include <memory>
#include <optional>

#include "data/components/ComponentBase.h"
#include "data/components/TraceEngine.h"

namespace tidex {

class CTraceComp final : public CComponentBase {
 public:
  // Null until an engine is loaded and ready.
  std::shared_ptr<const CTraceEngine> GetTraceEngine() const;

  // IComponent
  const wchar_t* GetId() override { return kTraceComponentId; }
  bool LoadEngine() override;
  bool ScanItem(IItem* item, LONGLONG* count, LONGLONG* size, const CancelFlag* cancel) override;
  HRESULT CleanItem(IItem* item, BOOL* removed) override;
  HRESULT TerminateAndCleanItem(IItem* item, BOOL* removed) override;
  void StopScan() override;
  void OpenDetailLocation(IDetail* row) override;
  int GetDetailCount(IItem* item) override;
  IDetail* GetDetail(IItem* item, int index) override;
  const wchar_t* GetRunningProcText(IItem* item) override;
  bool IsProcessRunning(IItem* item) override;

 private:
  struct Target {
    std::shared_ptr<const CTraceEngine> engine;
    TraceApp app;
  };

  // Nothing for a null item, without a ready engine, and for an unknown id.
  std::optional<Target> FindTarget(IItem* item) const;
  CTraceEngine::Findings ScanTarget(const Target& target, const wchar_t* itemId);
  void CleanTarget(const Target& target, IItem& item);
  void SetCurrentCategory(std::optional<int> category);

  // Under m_lock.
  std::shared_ptr<const CTraceEngine> m_traceEngine;
  std::optional<int> m_currentCategory;  // what the engine is working on, for StopScan
};

}  // namespace tidex
