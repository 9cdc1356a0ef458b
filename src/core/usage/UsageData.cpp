#include "core/usage/UsageData.h"

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "win/Module.h"

namespace tidex {

ComPtr<IUsageData>& GetUsageDataSlot() {
  static ComPtr<IUsageData> slot;
  return slot;
}

bool LoadUsageDataInterface(ComPtr<IUsageData>& slot) {
  const HMODULE module = LoadSiblingLibrary(GetInstallPath(L"Statbox.dll"));
  if (const auto create = win::GetExport<StatboxCreateInterfaceFn>(module, "CreateInterface")) {
    create(__uuidof(IUsageData), reinterpret_cast<void**>(slot.ReleaseAndGetAddressOf()));
  }
  return slot.Get() != nullptr;
}

int SendUsageEvent(UsageEvent event) {
  auto& slot = GetUsageDataSlot();
  if (!slot && !LoadUsageDataInterface(slot)) return 0;
  return slot->SendEvent(static_cast<int>(event));
}

}  // namespace tidex
