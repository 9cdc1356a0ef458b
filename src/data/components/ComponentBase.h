// The default answers of a cleaning component, and what the components share: each item's record in the clean INI file.
#pragma once

#include <memory>
#include <string>

#include "data/components/Component.h"
#include "data/engine/EngineContext.h"
#include "win/Com.h"
#include "win/Sync.h"

namespace tidex {

class CCleanIniStore;

class CComponentBase : public win::CComObject<IComponent> {
 public:
  // The data manager hands its store over when a scan starts; before the first scan the operations on the items'
  // records below do nothing.
  static void UseCleanIniStore(CCleanIniStore& store);

  // The engine that the component works for; null for none. Set before the component is loaded.
  void SetEngine(std::shared_ptr<CEngineContext> engine) { m_engine = std::move(engine); }
  const std::shared_ptr<CEngineContext>& GetEngine() const { return m_engine; }

  // IComponent
  bool IsLoaded() override;
  bool Load() override;
  void Unload() override;
  const wchar_t* GetId() override { return nullptr; }
  bool ScanItem(IItem*, LONGLONG*, LONGLONG*, const CancelFlag*) override { return false; }
  HRESULT CleanItem(IItem*, BOOL*) override { return S_OK; }
  HRESULT TerminateAndCleanItem(IItem*, BOOL*) override { return S_OK; }
  void StopScan() override {}
  void ReleaseItemHandle(IItem*) override {}
  void OpenDetailLocation(IDetail*) override {}
  int GetDetailCount(IItem*) override { return 0; }
  IDetail* GetDetail(IItem*, int) override { return nullptr; }
  const wchar_t* GetRunningProcText(IItem*) override { return m_runningProcText.c_str(); }
  bool IsProcessRunning(IItem*) override { return false; }
  bool NeedsReboot(IItem*) override { return false; }
  HRESULT ScanCategory(IItem*, IDataCallback*, const CancelFlag*) override { return S_OK; }
  bool SortCategory(IItem*, bool, const CancelFlag*) override { return true; }
  void SetItemTrusted(IItem*, bool) override {}
  void PrepareTerminateAndClean(IItem* const*, int) override {}
  void FinishTerminateAndClean() override {}
  void OnItemCleaned(IItem*) override {}
  bool LoadEngine() override { return true; }
  void UnloadEngine() override {}
  bool NeedScan(const wchar_t* itemId) override;
  // Within the last 3 minutes, or the check-up mode's minutes, as the file stood when the scan began.
  bool IsRecentlyCleaned(const wchar_t* itemId) override;

 protected:
  // The item's "time" value. An empty one has the next scan look at the item again.
  static void WriteItemTime(const wchar_t* itemId, const std::wstring& value);
  // Writes the present time.
  static void MarkItemCleaned(const wchar_t* itemId);
  // 1 when the user ignores the item, 0 when the user has chosen it, -1 without a record or before the first scan.
  static int GetItemIgnoreState(IItem* item);
  static void DeleteItemSection(IItem* item);
  // Checks the item by the user's record, or else by its default. True when it is off by default and the user has not
  // decided: such an item joins the ignore set once it is found installed.
  static bool SettleCheckState(IItem& item);

  // A null item is no leaf.
  static bool IsLeaf(IItem* item) { return item && item->GetType() == ItemType::Item; }

  mutable win::CCriticalSection m_lock;  // guards the loaded flag and the derived component's state
  std::wstring m_runningProcText;        // UI thread

 private:
  bool m_loaded = false;
  std::shared_ptr<CEngineContext> m_engine;
};

// Whether an item cleaned at `cleanedAt` is still within the limit. Times are seconds since 1970; only whole minutes
// count, so a clock that was set back by some seconds does no harm.
bool IsWithinMinutes(LONGLONG cleanedAt, LONGLONG now, int limitMinutes);

// Moves a plug-in into or out of the trusted group. Nothing for an item without a component.
void SetPluginItemTrusted(IItem* item, bool trusted);

}  // namespace tidex
