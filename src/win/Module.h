// Loaded modules and their exports. Any thread.
#pragma once

#include <windows.h>

#include <string>

namespace win {

// The library or program that this code is linked into: the handle that the library's entry recorded, else the image
// that holds this code.
HMODULE CurrentModule();
// Called once by the library's entry at process attach.
void RecordCurrentModule(HMODULE module);

// Where dialog templates and strings come from: the current module, until localised resources take its place.
HMODULE ResourceModule();
void SetResourceModule(HMODULE resources);

// The module's full path; the program's for null, empty on failure.
std::wstring GetModulePath(HMODULE module);

// Keeps the current module loaded until the process ends. For threads, windows and timers that may outlive an unload.
void PinCurrentModule();

// The export as the function pointer type `Function`; null without the module or the export.
template <class Function>
Function GetExport(HMODULE module, const char* name) {
  return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace win
