// Holds one sibling module that exports "InitLibs" or "CreateObject", loaded at most once. Any thread.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>

#include "core/env/SiblingLoaders.h"

namespace tidex {

// T::Block is the parameter block that the module's "InitLibs" fills.
template <typename T>
class CZelkPublicDLLHelper {
 public:
  using Block = typename T::Block;

  CZelkPublicDLLHelper() = default;
  CZelkPublicDLLHelper(const CZelkPublicDLLHelper&) = delete;
  CZelkPublicDLLHelper& operator=(const CZelkPublicDLLHelper&) = delete;
  ~CZelkPublicDLLHelper() {
    if (m_module) ::FreeLibrary(m_module);
  }

  // Only the first call loads; later ones repeat its answer, a failure too.
  bool EnsureLoaded(const std::wstring& path) {
    std::call_once(m_once, [&] { m_isLoaded = Load(path); });
    return m_isLoaded;
  }

  // Null unless the module is loaded. Entries that the module did not fill are null.
  const Block* Entries() const { return m_isLoaded ? &m_block : nullptr; }

 private:
  // Takes a reference of our own, also on a module that the host has loaded already.
  static HMODULE LoadModule(const std::wstring& path) { return LoadSiblingLibrary(path); }

  bool Load(const std::wstring& path) {
    const HMODULE module = LoadModule(path);
    if (!module) return false;
    const auto initLibs = FindExport<int(__stdcall*)(Block*)>(module, "InitLibs");
    if (initLibs ? initLibs(&m_block) != 0 : !::GetProcAddress(module, "CreateObject")) {
      ::FreeLibrary(module);
      return false;
    }
    m_module = module;
    return true;
  }

  HMODULE m_module = nullptr;
  Block m_block;
  std::once_flag m_once;
  std::atomic<bool> m_isLoaded = false;
};

}  // namespace tidex
