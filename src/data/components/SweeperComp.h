// The component for junk files, which drives the trash engine of Junkwipe.dll. An item's engine handle is its
// ITrashEngineItem. Scans and cleans run on the operation's thread, one item at a time; the rest comes from the UI
// thread.
#pragma once

#include <suite/Junkwipe.h>
#include <tidex/ItemIds.h>

#include <atomic>
#include <vector>

#include "data/components/ComponentBase.h"

namespace tidex {

class CItemBase;

class CSweeperComp final : public CComponentBase {
 public:
  const wchar_t* GetId() override { return kTrashComponentId; }
  bool LoadEngine() override;
  void UnloadEngine() override;
  bool ScanItem(IItem* item, LONGLONG* count, LONGLONG* size, const CancelFlag* cancel) override;
  HRESULT CleanItem(IItem* item, BOOL* removed) override;
  HRESULT TerminateAndCleanItem(IItem* item, BOOL* removed) override;
  void StopScan() override;
  void ReleaseItemHandle(IItem* item) override;
  void OpenDetailLocation(IDetail* row) override;
  int GetDetailCount(IItem* item) override;
  IDetail* GetDetail(IItem* item, int index) override;
  bool IsProcessRunning(IItem* item) override;
  // The Recycle Bin is scanned every time.
  bool IsRecentlyCleaned(const wchar_t* itemId) override;

 private:
  ITrashEngineItem* FindEngineItem(const wchar_t* id, const CancelFlag* cancel) const;
  HRESULT CleanCore(CItemBase& item, ITrashEngineItem& engineItem);

  ITrashEngine* m_trashEngine = nullptr;               // stays, with its module, until the process ends
  std::vector<ITrashEngineItem*> m_foundItems;         // that this life's scans found; under the lock
  std::atomic<ITrashEngineItem*> m_current = nullptr;  // being scanned or cleaned; where a stop goes
};

}  // namespace tidex
