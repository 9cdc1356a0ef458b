// A cleaning component: what the item tree asks of the code that drives one of the suite's engines. Scans and cleans
// come from the thread of the engine's operation; StopScan, details, running programs and trust come from the UI
// thread.
#pragma once

#include <tidex/DataEngine.h>

#include <string>

struct IComponent : IUnknown {
  virtual bool IsLoaded() = 0;
  virtual bool Load() = 0;
  virtual void Unload() = 0;
  virtual const wchar_t* GetId() = 0;

  // Count and size come in as the item has them and are stored back. True ends the item's scan; on false its
  // children are scanned next.
  virtual bool ScanItem(IItem* item, LONGLONG* count, LONGLONG* size, const CancelFlag* cancel) = 0;
  // kItemHeld when a running program holds the item. `removed`, which may be null, is raised when the item was taken
  // out of its parent.
  virtual HRESULT CleanItem(IItem* item, BOOL* removed) = 0;
  virtual HRESULT TerminateAndCleanItem(IItem* item, BOOL* removed) = 0;
  virtual void StopScan() = 0;
  virtual void ReleaseItemHandle(IItem* item) = 0;

  virtual void OpenDetailLocation(IDetail* row) = 0;
  virtual int GetDetailCount(IItem* item) = 0;
  // Makes the row, stores it in the item and lends it; null when there is none.
  virtual IDetail* GetDetail(IItem* item, int index) = 0;
  // Valid until the next call.
  virtual const wchar_t* GetRunningProcText(IItem* item) = 0;
  virtual bool IsProcessRunning(IItem* item) = 0;
  virtual bool NeedsReboot(IItem* item) = 0;

  // For the categories whose children the component builds itself. It makes the reports too.
  virtual HRESULT ScanCategory(IItem* category, IDataCallback* callback, const CancelFlag* cancel) = 0;
  // True leaves the sorting to the category; false says that the component has ordered it.
  virtual bool SortCategory(IItem* category, bool bySize, const CancelFlag* cancel) = 0;
  virtual void SetItemTrusted(IItem* item, bool trusted) = 0;

  // Every component hears these around a terminate-and-clean run.
  virtual void PrepareTerminateAndClean(IItem* const* items, int count) = 0;
  virtual void FinishTerminateAndClean() = 0;
  virtual void OnItemCleaned(IItem* item) = 0;

  virtual bool LoadEngine() = 0;
  // Runs when the tree goes, also after a failed load. Items hold their component, so one that keeps items must let go
  // of them here; items that outlive the tree may still ask their questions afterwards.
  virtual void UnloadEngine() = 0;
  virtual bool NeedScan(const wchar_t* itemId) = 0;
  virtual bool IsRecentlyCleaned(const wchar_t* itemId) = 0;
};
__CRT_UUID_DECL(IComponent, 0xCAA42C24, 0x22C9, 0x48B1, 0xAF, 0x6A, 0x36, 0x02, 0x6E, 0x95, 0xBA, 0x18)
