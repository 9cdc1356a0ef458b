// Plug-ins that a clean has taken off the system, for the tests of the plug-in restore: the quarantine holds those
// with files, the plug-in history those without.
#pragma once

#include <cstdint>
#include <string>

#include "sample/Plugins.h"

namespace tidex::test {

// An empty sample whose rules know only the plug-in groups, with no quarantine folder and an empty journal.
void ResetToEmptyPluginSample();

std::wstring QuarantineFolder();

// Installs the plug-in and takes it off into the store that fits it, removed at `time` (a FILETIME value).
void RemovePlugin(const sample::Plugin& plugin, int64_t time);

}  // namespace tidex::test
