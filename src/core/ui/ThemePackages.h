// Clearing away the theme packages that earlier versions left in the module's theme folder. UI thread.
#pragma once

#include <string>
#include <vector>

struct Isite_engine;

namespace tidex {

// The names of the folder's "*_theme.ui" files, the current package included.
std::vector<std::wstring> ListThemePackages();

// Takes those packages out of the engine, which may be null. The current one is added only once in a process, so it
// stays in when that has already happened.
void RemoveThemePackages(Isite_engine* engine);

// Deletes every "*.ui" file but the current package.
void DeleteStaleThemePackages();

}  // namespace tidex
