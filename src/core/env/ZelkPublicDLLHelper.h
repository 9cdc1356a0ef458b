// Holds one sibling module that exports "InitLibs" or "CreateObject", loaded at most once. Any thread.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>

#include "core/env/SiblingLoaders.h"
#include "win/Handles.h"
#include "win/Module.h"

namespace tidex {

// T::Block is the parameter block that the module's "InitLibs" fills.
template <typename T>
class CZelkPublicDLLHelper {
 public:
  using Block = typename T::Block;

  // Only the first call loads; later ones repeat its answer, a failure too.
  bool EnsureLoaded(const std::wstring& path) {
    std::call_once(m_once, [&] { m_isLoaded = Load(path); });
    return m_isLoaded;
  }

  // Null unless the module is loaded. Entries that the module did not fill are null.
  const Block* Entries() const { return m_isLoaded ? &m_block : nullptr; }

 private:
  // Takes a reference of our own, also on a module that the host has loaded already.
  static win::UniqueModule LoadModule(const std::wstring& path) { return win::UniqueModule(LoadSiblingLibrary(path)); }

  bool Load(const std::wstring& path) {
    win::UniqueModule module = LoadModule(path);
    if (!module) return false;
    const auto initLibs = win::GetExport<int(__stdcall*)(Block*)>(module.get(), "InitLibs");
    const bool isUsable = initLibs ? initLibs(&m_block) == 0 : GetProcAddress(module.get(), "CreateObject") != nullptr;
    if (isUsable) m_module = std::move(module);
    return isUsable;
  }

  win::UniqueModule m_module;
  Block m_block;
  std::once_flag m_once;
  std::atomic<bool> m_isLoaded = false;
};

}  // namespace tidex
