// The backups that the recovery centre lists and restores; suite/Markwipe.h gives their form. Any thread.
#pragma once

#include <string>
#include <vector>

#include "kit/TraceStore.h"

namespace markwipe {

struct BackedUpKey {
  std::wstring path;  // below HKEY_CURRENT_USER
  std::vector<kit::TraceEntry> values;
};

// Writes one new backup.
bool WriteRegistryBackup(const std::vector<BackedUpKey>& keys);

}  // namespace markwipe
