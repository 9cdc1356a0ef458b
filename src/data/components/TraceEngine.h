// The trace engine of Sweeper\Markwipe.dll behind its plain exports. Any thread. Neither the engine nor its module is
// ever let go.
#pragma once

#include <suite/Markwipe.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace tidex {

// Where the engine keeps the traces of one item.
struct TraceApp {
  int category;
  int app;
};

class CTraceEngine {
 public:
  struct Findings {
    int count = 0;
    int64_t size = 0;
  };
  struct Entry {
    std::wstring text;  // empty past the last entry
    bool flag = false;
  };

  // Null without the module or one of its required exports.
  static std::shared_ptr<const CTraceEngine> Load();

  // False when the engine loaded but would not start; nothing else may then be called.
  bool IsReady() const { return m_ready; }

  // Nothing for an empty id and for one that the engine does not know.
  std::optional<TraceApp> FindApp(std::wstring_view id) const;
  bool IsAppPresent(TraceApp app, std::wstring_view id) const;
  // Nothing happens on an engine too old to have properties.
  void SetAppProperty(TraceApp app, int property) const;

  Findings Scan(TraceApp app) const;
  void Stop(int category) const;
  void Clean(int category, std::span<const int> apps) const;
  Entry GetEntry(TraceApp app, int index) const;
  void Locate(TraceApp app, int index) const;

  bool IsAppRunning(TraceApp app) const;
  std::wstring GetRunningProcNames(TraceApp app) const;
  void TerminateApp(TraceApp app) const;

 private:
  bool ResolveExports(HMODULE module);

  markwipe::CreateTraceEngineFn m_create = nullptr;
  markwipe::InitEngineExFn m_init = nullptr;
  markwipe::StopExFn m_stop = nullptr;
  markwipe::ScanCategoryAppExFn m_scan = nullptr;
  markwipe::CleanCategoryAppExFn m_clean = nullptr;
  markwipe::GetAppScanResultExFn m_getResult = nullptr;
  markwipe::GetAppByIdExFn m_getAppById = nullptr;
  markwipe::IsAppNeedCleanExFn m_isPresent = nullptr;
  markwipe::LocateItemExFn m_locate = nullptr;
  markwipe::GetAppRunningProcNameFn m_getRunningNames = nullptr;
  markwipe::GetAppRunningProcExeFn m_getRunningExes = nullptr;
  markwipe::TerminateAppRunningProcFn m_terminate = nullptr;
  markwipe::SetAppPropertyFn m_setAppProperty = nullptr;

  markwipe::Engine m_handle = 0;
  bool m_ready = false;
};

}  // namespace tidex
