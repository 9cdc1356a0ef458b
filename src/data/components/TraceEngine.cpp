#include "data/components/TraceEngine.h"

#include <algorithm>

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "core/text/CodePages.h"
#include "win/Module.h"

namespace tidex {
namespace {

constexpr int kEntryCapacity = 2048;
constexpr int kProcessTextCapacity = 1024;
constexpr int kUnknown = -1;

template <class Function>
bool Resolve(HMODULE module, const char* name, Function& function) {
  function = win::GetExport<Function>(module, name);
  return function != nullptr;
}

}  // namespace

std::shared_ptr<const CTraceEngine> CTraceEngine::Load() {
  auto engine = std::make_shared<CTraceEngine>();
  const HMODULE module = LoadSiblingLibrary(GetInstallPath(L"Sweeper\\Markwipe.dll"));
  if (!module || !engine->ResolveExports(module)) return nullptr;
  engine->m_handle = engine->m_create();
  engine->m_ready = engine->m_init(engine->m_handle);
  return engine;
}

bool CTraceEngine::ResolveExports(HMODULE module) {
  Resolve(module, "SetAppProperty", m_setAppProperty);
  return Resolve(module, "CreateTraceEngine", m_create) && Resolve(module, "InitEngineEx", m_init) &&
         Resolve(module, "StopEx", m_stop) && Resolve(module, "ScanCategoryAppEx", m_scan) &&
         Resolve(module, "CleanCategoryAppEx", m_clean) && Resolve(module, "GetAppScanResultEx", m_getResult) &&
         Resolve(module, "GetAppByIdEx", m_getAppById) && Resolve(module, "IsAppNeedCleanEx", m_isPresent) &&
         Resolve(module, "LocateItemEx", m_locate) && Resolve(module, "GetAppRunningProcName", m_getRunningNames) &&
         Resolve(module, "GetAppRunningProcExe", m_getRunningExes) &&
         Resolve(module, "TerminateAppRunningProc", m_terminate) &&
         std::ranges::all_of(markwipe::kOtherRequiredExports,
                             [module](const char* name) { return GetProcAddress(module, name) != nullptr; });
}

std::optional<TraceApp> CTraceEngine::FindApp(std::wstring_view id) const {
  if (id.empty()) return std::nullopt;
  // 0 is a real application, so it cannot stand for "not found".
  // Mends an unknown id becoming application 0: both outs start unknown, and such an id is skipped.
  TraceApp found{kUnknown, kUnknown};
  m_getAppById(m_handle, WideToNarrowString(id).c_str(), &found.category, &found.app);
  if (found.category == kUnknown || found.app == kUnknown) return std::nullopt;
  return found;
}

bool CTraceEngine::IsAppPresent(TraceApp app, std::wstring_view id) const {
  return m_isPresent(m_handle, app.category, WideToNarrowString(id).c_str());
}

void CTraceEngine::SetAppProperty(TraceApp app, int property) const {
  if (m_setAppProperty) m_setAppProperty(m_handle, app.category, app.app, property, 0, 0, 0, 0);
}

CTraceEngine::Findings CTraceEngine::Scan(TraceApp app) const {
  Findings findings;
  bool unusedFlag = false;
  m_scan(m_handle, app.category, app.app, &findings.count, &findings.size, &unusedFlag);
  return findings;
}

void CTraceEngine::Stop(int category) const {
  m_stop(m_handle, category);
}

void CTraceEngine::Clean(int category, std::span<const int> apps) const {
  m_clean(m_handle, category, apps.data(), static_cast<int>(apps.size()));
}

CTraceEngine::Entry CTraceEngine::GetEntry(TraceApp app, int index) const {
  wchar_t text[kEntryCapacity + 1] = {};
  int length = kEntryCapacity;
  bool flag = false;
  m_getResult(m_handle, app.category, app.app, index, text, &length, &flag);
  return {text, flag};
}

void CTraceEngine::Locate(TraceApp app, int index) const {
  m_locate(m_handle, app.category, app.app, index);
}

bool CTraceEngine::IsAppRunning(TraceApp app) const {
  wchar_t text[kProcessTextCapacity + 1] = {};
  m_getRunningExes(m_handle, app.category, app.app, text, kProcessTextCapacity);
  return text[0] != L'\0';
}

std::wstring CTraceEngine::GetRunningProcNames(TraceApp app) const {
  wchar_t text[kProcessTextCapacity + 1] = {};
  m_getRunningNames(m_handle, app.category, app.app, text, kProcessTextCapacity);
  return text;
}

void CTraceEngine::TerminateApp(TraceApp app) const {
  m_terminate(m_handle, app.category, app.app);
}

}  // namespace tidex
