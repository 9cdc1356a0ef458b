// The two stores of cleaned plug-ins: the quarantine of Trawlkit\Vaultkeep.dll, which holds the files of plug-ins that
// had some, and the plug-in history of Adshield.dll, which records the repairs that had none. The restore loader opens
// and uses both on its worker; the page's deletes come from the UI thread while the worker is idle.
#pragma once

#include <windows.h>

#include <comutil.h>
#include <suite/Adshield.h>
#include <suite/Vaultkeep.h>

#include <string>
#include <vector>

#include "win/Com.h"
#include "win/Handles.h"

namespace tidex {

class QuarantClient {
 public:
  QuarantClient() = default;
  ~QuarantClient();
  QuarantClient(const QuarantClient&) = delete;
  QuarantClient& operator=(const QuarantClient&) = delete;

  // Opens the quarantine in `folder` once; later calls answer at once. False when the module, its objects or the
  // opening fail, with nothing kept.
  bool Load(const std::wstring& folder);
  void Unload();

  bool IsLoaded() const { return m_isLoaded; }
  IQuarantManager* GetManager() const { return m_manager.Get(); }
  IQuarantValueStore* GetValueStore() const { return m_valueStore.Get(); }
  // The folder as handed to the quarantine.
  BSTR* GetFolderBstr() { return &m_folder; }

 private:
  bool InitQuarantine(const std::wstring& folder);
  void RegisterFactories();

  win::UniqueModule m_module;  // freed after the objects below
  CreateQuarantObjectFn m_create = nullptr;
  ComPtr<IQuarantManager> m_manager;
  ComPtr<IQuarantFactoryRegistry> m_factoryRegistry;
  ComPtr<IQuarantValueStore> m_valueStore;
  std::vector<DWORD> m_factoryCookies;
  // Copies of what the quarantine was opened with, freed with the client.
  BSTR m_folder = nullptr;
  BSTR m_product = nullptr;
  BSTR m_category = nullptr;
  bool m_isLoaded = false;
};

class PluginHistoryClient {
 public:
  PluginHistoryClient() = default;
  ~PluginHistoryClient();
  PluginHistoryClient(const PluginHistoryClient&) = delete;
  PluginHistoryClient& operator=(const PluginHistoryClient&) = delete;

  // Opens the history afresh, closing what an earlier call opened: records of that one must be released first.
  bool Load();
  void Unload();

  // Null unless opened.
  IAntiPluginHistory3* GetHistory() const { return m_history; }

 private:
  win::UniqueModule m_module;  // freed after the objects below
  IPluginControl* m_control = nullptr;
  IAntiPluginHistory3* m_history = nullptr;
};

}  // namespace tidex
