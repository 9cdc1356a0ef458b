// The base of the components that let a trace component of their own do most of their work. Threads: as IComponent
// says.
#pragma once

#include "data/components/TraceComp.h"

namespace tidex {

class CTraceBackedComp : public CComponentBase {
 public:
  // IComponent
  bool LoadEngine() override {
    m_traces->SetEngine(GetEngine());
    return m_traces->Load();
  }
  void UnloadEngine() override { m_traces->Unload(); }
  bool ScanItem(IItem* item, LONGLONG* count, LONGLONG* size, const CancelFlag* cancel) override {
    return PartFor(item).ScanItem(item, count, size, cancel);
  }
  HRESULT CleanItem(IItem* item, BOOL* removed) override { return PartFor(item).CleanItem(item, removed); }
  HRESULT TerminateAndCleanItem(IItem* item, BOOL* removed) override {
    return PartFor(item).TerminateAndCleanItem(item, removed);
  }
  int GetDetailCount(IItem* item) override { return PartFor(item).GetDetailCount(item); }
  IDetail* GetDetail(IItem* item, int index) override { return PartFor(item).GetDetail(item, index); }
  void StopScan() override { m_traces->StopScan(); }
  void OpenDetailLocation(IDetail* row) override { m_traces->OpenDetailLocation(row); }
  const wchar_t* GetRunningProcText(IItem* item) override { return m_traces->GetRunningProcText(item); }
  bool IsProcessRunning(IItem* item) override { return m_traces->IsProcessRunning(item); }

 protected:
  // Who scans, lists and cleans the item.
  virtual IComponent& PartFor(IItem*) { return Traces(); }
  CTraceComp& Traces() const { return *m_traces.Get(); }

 private:
  const ComPtr<CTraceComp> m_traces = win::MakeCom<CTraceComp>();
};

}  // namespace tidex
