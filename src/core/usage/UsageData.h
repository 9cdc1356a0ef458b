// Usage-data events, counted by Statbox.dll. UI thread.
#pragma once

#include <suite/Statbox.h>

#include "win/Com.h"

namespace tidex {

enum class UsageEvent : int {
  Scanned = 1013,
};

// Answers what the module answers, or 0 without it; a failed load is tried again at the next event.
int SendUsageEvent(UsageEvent event);

// The process-wide usage-data object: empty until it has been loaded.
ComPtr<IUsageData>& GetUsageDataSlot();
bool LoadUsageDataInterface(ComPtr<IUsageData>& slot);

}  // namespace tidex
