// The exports of the stand-in Markwipe.dll. Journal topics: "trace-clean" (category:apps), "trace-locate" (the entry)
// and "trace-property".
#include <suite/Markwipe.h>

#include "TraceEngine.h"
#include "kit/Journal.h"
#include "kit/TextBuffer.h"
#include "win/Format.h"
#include "win/Registry.h"
#include "win/Strings.h"

using markwipe::Engine;

namespace {

markwipe::CTraceEngine& EngineOf(Engine handle) {
  return *reinterpret_cast<markwipe::CTraceEngine*>(handle);
}

}  // namespace

extern "C" {

// There is no export that ends an engine.
Engine __stdcall CreateTraceEngine() {
  return reinterpret_cast<Engine>(new markwipe::CTraceEngine);
}

BOOL __stdcall InitEngineEx(Engine) {
  return !win::ReadRegistryNumber(HKEY_CURRENT_USER, kit::TracesKey(), L"Refuse").value_or(0);
}

int __stdcall StopEx(Engine engine, int) {
  EngineOf(engine).Stop();
  return TRUE;
}

int __stdcall ScanCategoryAppEx(Engine engine, int category, int app, int* count, int64_t* size, bool* flag) {
  const std::vector<kit::TraceEntry> found = EngineOf(engine).Scan({category, app});
  *count = static_cast<int>(found.size());
  *size = kit::SizeOfTraceEntries(found);
  *flag = false;
  return TRUE;
}

int __stdcall CleanCategoryAppEx(Engine engine, int category, const int* apps, int appCount) {
  std::wstring call = win::Format(L"%d:", category);
  for (const int app : std::span(apps, appCount)) call += win::Format(L" %d", app);
  kit::Journal::Write(L"trace-clean", call);
  return EngineOf(engine).Clean(category, std::span(apps, appCount));
}

int __stdcall GetAppScanResultEx(Engine engine, int category, int app, int index, wchar_t* text, int* length,
                                 bool* flag) {
  kit::CopyToBuffer(EngineOf(engine).GetEntry({category, app}, index), text, *length);
  *length = lstrlenW(text);
  *flag = true;  // every entry has a place that can be shown
  return *length > 0;
}

int __stdcall GetAppByIdEx(Engine engine, const char* id, int* category, int* app) {
  const auto found = EngineOf(engine).FindApp(win::FromAnsi(id));
  if (!found) return FALSE;
  *category = found->category;
  *app = found->app;
  return TRUE;
}

BOOL __stdcall IsAppNeedCleanEx(Engine, int, const char* id) {
  return !win::ReadRegistryNumber(HKEY_CURRENT_USER, kit::TraceKey(win::FromAnsi(id)), L"Absent").value_or(TRUE);
}

int __stdcall LocateItemEx(Engine engine, int category, int app, int index) {
  kit::Journal::Write(L"trace-locate", EngineOf(engine).GetEntry({category, app}, index));
  return TRUE;
}

int __stdcall GetAppRunningProcName(Engine engine, int category, int app, wchar_t* text, int capacity) {
  kit::CopyToBuffer(EngineOf(engine).GetHolders({category, app}), text, capacity);
  return TRUE;
}

int __stdcall GetAppRunningProcExe(Engine engine, int category, int app, wchar_t* text, int capacity) {
  return GetAppRunningProcName(engine, category, app, text, capacity);
}

int __stdcall TerminateAppRunningProc(Engine engine, int category, int app) {
  EngineOf(engine).TerminateHolders({category, app});
  return TRUE;
}

int __stdcall SetAppProperty(Engine, int category, int app, int property, int, int, int, int) {
  kit::Journal::Write(L"trace-property", win::Format(L"%d: %d %d", category, app, property));
  return TRUE;
}

int __cdecl NotSupported() {
  return FALSE;
}

}  // extern "C"
