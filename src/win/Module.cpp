/*
 * Answers which module this code and its resources belong to. Both handles are atomics that stay
 * null until set, and each lookup falls back: localised resources to the current module, and that
 * to the linked image.
 */
#include "win/Module.h"

#include <atomic>

// The linker places this at the start of the image, so its address is the module handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace win {
namespace {

std::atomic<HMODULE> g_recordedModule = nullptr;
std::atomic<HMODULE> g_localisedResources = nullptr;

}  // namespace

HMODULE CurrentModule() {
  const HMODULE recorded = g_recordedModule;
  return recorded ? recorded : reinterpret_cast<HMODULE>(&__ImageBase);
}

void RecordCurrentModule(HMODULE module) {
  g_recordedModule = module;
}

HMODULE ResourceModule() {
  const HMODULE localised = g_localisedResources;
  return localised ? localised : CurrentModule();
}

void SetResourceModule(HMODULE resources) {
  g_localisedResources = resources;
}

std::wstring GetModulePath(HMODULE module) {
  for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
    const DWORD length = GetModuleFileNameW(module, path.data(), path.size());
    // A length equal to the buffer means a cut path, so the buffer doubles from 260 to 520 and on;
    // a failure returns 0 and ends as an empty path.
    if (length < path.size()) return path.substr(0, length);
  }
}

void PinCurrentModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     reinterpret_cast<LPCWSTR>(&__ImageBase), &module);
}

}  // namespace win
