// The component for browser plug-ins and adware, over the plug-in control of Adshield.dll. It sorts what the control
// finds into the five groups of the plug-in category, and a removed plug-in leaves its group. Threads: as IComponent
// says.
#pragma once

#include <suite/Adshield.h>
#include <tidex/ItemIds.h>

#include <array>
#include <memory>
#include <span>

#include "data/components/ComponentBase.h"
#include "data/items/ItemBase.h"

namespace tidex {

class CPluginComp final : public CComponentBase {
 public:
  // IComponent
  const wchar_t* GetId() override { return kPluginComponentId; }
  bool LoadEngine() override;
  void UnloadEngine() override;
  HRESULT ScanCategory(IItem* category, IDataCallback* callback, const CancelFlag* cancel) override;
  void StopScan() override;
  void ReleaseItemHandle(IItem* item) override;

  // Both answer E_FAIL, and leave the item as it was, when the control does not confirm the removal.
  HRESULT CleanItem(IItem* item, BOOL* removed) override;
  HRESULT TerminateAndCleanItem(IItem* item, BOOL* removed) override;
  void PrepareTerminateAndClean(IItem* const* items, int count) override;
  void FinishTerminateAndClean() override;

  // Makes all rows, at each call, and appends them to the item; GetDetail only lends them.
  int GetDetailCount(IItem* item) override;
  IDetail* GetDetail(IItem* item, int index) override;
  // The name of a text of the resource table, followed by "|".
  const wchar_t* GetRunningProcText(IItem* item) override;
  bool IsProcessRunning(IItem* item) override;
  bool NeedsReboot(IItem* item) override;
  void SetItemTrusted(IItem* item, bool trusted) override;

 private:
  // The places in kPluginGroupIds that plug-ins are sorted into.
  enum class Group { Remove = 1, Optional = 2, Keep = 3, Trusted = 4 };

  // An item's plug-in, with the control that keeps it alive.
  struct Plugin {
    explicit operator bool() const { return control && entry; }
    DWORD GetProcessFlags() const { return *this ? control->GetProcessFlags(&entry, 1) : 0; }

    std::shared_ptr<IPluginControl> control;
    IPluginEntry* entry = nullptr;
  };

  std::shared_ptr<IPluginControl> GetControl() const;
  Plugin PluginOf(IItem* item) const;

  void ForgetLastScan();
  void PrepareGroups(IItem& category);
  void ReadPlugins(IPluginControl& control, const CancelFlag* cancel);
  void SetCurrentScanEntry(IPluginScanEntry* scanEntry);
  static BOOL __stdcall OnRecord(void* context, const wchar_t* name, const wchar_t* value);
  bool AddPluginItem(IPluginEntry& entry);
  static std::optional<Group> GroupByCleanType(IPluginEntry& entry);
  // False, and nothing changes, when the rules have no such group.
  bool JoinGroup(CItemBase& item, Group group);
  HRESULT Remove(IItem& item, IPluginEntry& entry, BOOL* removed);

  DWORD m_closedProcesses = 0;  // thread of the close-and-clean run

  // Under m_lock.
  std::shared_ptr<IPluginControl> m_control;         // null unless it is ready
  std::shared_ptr<IPluginControl> m_refusedControl;  // one that refused to initialise, kept until unload
  ComPtr<IDataCallback> m_callback;                  // of the last category scan
  IPluginScanEntry* m_currentScanEntry = nullptr;
  std::array<ComPtr<IItem>, std::size(kPluginGroupIds)> m_groups;
  ItemList m_removedItems;  // out of the tree, but still shown and asked until the next scan
};

}  // namespace tidex
