#include "recovery/quarantine/QuarantClient.h"

#include <shlwapi.h>

#include "core/env/SuitePaths.h"
#include "win/Module.h"

namespace tidex {
namespace {

constexpr wchar_t kProductName[] = L"tessavar";
constexpr wchar_t kCategoryName[] = L"union";

std::wstring GetAdshieldPath() {
  return GetInstallPath(L"Adshield.dll");
}

template <class T>
ComPtr<T> CreateQuarantObject(CreateQuarantObjectFn create) {
  ComPtr<T> object;
  if (create(__uuidof(T), reinterpret_cast<void**>(object.GetAddressOf())) != S_OK) return nullptr;
  return object;
}

}  // namespace

QuarantClient::~QuarantClient() {
  for (BSTR* copy : {&m_folder, &m_product, &m_category}) SysFreeString(std::exchange(*copy, nullptr));
  Unload();
}

bool QuarantClient::Load(const std::wstring& folder) {
  if (m_isLoaded) return true;
  Unload();
  m_module.reset(LoadLibraryW(GetInstallPath(L"Trawlkit\\Vaultkeep.dll").c_str()));
  m_create = win::GetExport<CreateQuarantObjectFn>(m_module.get(), kCreateQuarantObjectExport);
  if (m_create) {
    m_manager = CreateQuarantObject<IQuarantManager>(m_create);
    if (m_manager) m_valueStore = CreateQuarantObject<IQuarantValueStore>(m_create);
  }
  if (!m_valueStore || !InitQuarantine(folder)) {
    Unload();
    return false;
  }
  RegisterFactories();
  m_isLoaded = true;
  return true;
}

bool QuarantClient::InitQuarantine(const std::wstring& folder) {
  for (BSTR* copy : {&m_folder, &m_product, &m_category}) SysFreeString(std::exchange(*copy, nullptr));
  m_folder = SysAllocStringLen(folder.data(), static_cast<UINT>(folder.size()));
  m_product = SysAllocString(kProductName);
  m_category = SysAllocString(kCategoryName);
  return m_manager->Init(m_folder, m_product, m_category, nullptr) == S_OK;
}

void QuarantClient::RegisterFactories() {
  m_factoryRegistry = CreateQuarantObject<IQuarantFactoryRegistry>(m_create);
  if (!m_factoryRegistry) return;
  const std::wstring adshield = GetAdshieldPath();
  wchar_t vaultnib[MAX_PATH] = {};
  const bool hasVaultnib = PathCombineW(vaultnib, adshield.c_str(), L"..\\Trawlkit\\Vaultnib.dll") != nullptr;
  for (const std::wstring& path : {adshield, hasVaultnib ? std::wstring(vaultnib) : std::wstring()}) {
    if (path.empty()) continue;
    DWORD cookie = 0;
    const _bstr_t modulePath(path.c_str());
    if (m_factoryRegistry->Register(modulePath, kCreateQuarantObjectFactoryExport, &cookie) == S_OK) {
      m_factoryCookies.push_back(cookie);
    }
  }
}

void QuarantClient::Unload() {
  if (m_manager && m_factoryRegistry) {
    for (const DWORD cookie : m_factoryCookies) m_factoryRegistry->Unregister(cookie);
  }
  m_factoryCookies.clear();
  m_factoryRegistry.Reset();
  m_manager.Reset();
  m_valueStore.Reset();
  m_create = nullptr;
  m_module.reset();
}

PluginHistoryClient::~PluginHistoryClient() {
  Unload();
}

bool PluginHistoryClient::Load() {
  Unload();
  m_module.reset(LoadLibraryW(GetAdshieldPath().c_str()));
  const auto create = win::GetExport<CreatePluginControlFn>(m_module.get(), "Plugward_CreatePluginControl");
  if (create) m_control = create();
  if (!m_control) return false;
  m_control->Init();

  void* object = nullptr;
  if (m_control->GetInterface(L"ICallerInfo", &object) && object) static_cast<ICallerInfo*>(object)->SetCaller(L"PC");
  object = nullptr;
  if (m_control->GetInterface(L"IAntiPluginHistory4", &object) && object) {
    auto* const history = static_cast<IAntiPluginHistory4*>(object);
    history->SetCaller(L"PC|");
    m_history = history;
    return true;
  }
  object = nullptr;
  if (m_control->GetInterface(L"IAntiPluginHistory3", &object) && object) {
    m_history = static_cast<IAntiPluginHistory3*>(object);
  }
  return m_history != nullptr;
}

void PluginHistoryClient::Unload() {
  if (m_history) std::exchange(m_history, nullptr)->Release();
  if (m_control) std::exchange(m_control, nullptr)->Release();
  m_module.reset();
}

}  // namespace tidex
