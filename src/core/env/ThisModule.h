// The module that this code is linked into, and the one its resources come from. Any thread.
#pragma once

#include <windows.h>

#include <string>

namespace tidex {

HMODULE GetThisModule();
const std::wstring& GetThisModulePath();
const std::wstring& GetThisModuleFolder();

// Where dialog templates and strings are loaded from: this module until GetLanguageFolder finds a localised one.
HMODULE GetResourceModule();
void SetResourceModule(HMODULE resources);

}  // namespace tidex
