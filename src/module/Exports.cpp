// The library's entry point and its exports, which ZelkTidex.def names and numbers.
#include <tidex/Exports.h>

#include "core/ui/ThemePaths.h"
#include "core/usage/UsageData.h"
#include "data/engine/DataEngine.h"
#include "module/ZelkTidexUIPage.h"
#include "recovery/autoclean/AutoCleanSettingHelper.h"
#include "win/Guard.h"
#include "win/Module.h"

extern "C" {

// Records the library's own handle, from which every path beside it is found; all else is made on first use.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) win::RecordCurrentModule(instance);
  return TRUE;
}

HRESULT WINAPI CreateInterface(REFIID iid, void** object) {
  if (!object) return E_INVALIDARG;
  return win::GuardHResult([&] {
    if (iid == __uuidof(IAutoCleanSettingWnd)) return tidex::GetAutoCleanSettingHelper()->QueryInterface(iid, object);
    if (iid == __uuidof(IDataEngine2) || iid == __uuidof(IDataEngine)) {
      return win::MakeCom<tidex::CDataEngine>()->QueryInterface(iid, object);
    }
    return E_NOTIMPL;
  });
}

IVistrelUIPage* WINAPI CreateVistrelUIPage(Isite_engine* engine, Isite* site, IHostEventSink* hostSink) {
  // Mends COM errors that escaped into the host: exports, sinks and window procedures catch them.
  return win::Guard(nullptr, [&]() -> IVistrelUIPage* {
    auto page = std::make_unique<tidex::CZelkTidexUIPage>();
    // Mends a null site ending the engine of a live page: the new object goes, without the Close that stops the engine.
    return page->StartUp(engine, site, hostSink) ? page.release() : nullptr;
  });
}

int WINAPI DoTidexTask() {
  return win::Guard(0, [] { return tidex::SendUsageEvent(tidex::UsageEvent::Scanned); });
}

void WINAPI GetTidexInfo(VARIANT* themePackage, VARIANT* themeFile) {
  win::Guard([&] {
    // Mends writing through a null record: each record is filled only when given.
    if (themePackage) themePackage->bstrVal = SysAllocString(tidex::GetTidexThemePackagePath().c_str());
    if (themeFile) themeFile->bstrVal = SysAllocString(tidex::GetTidexThemeFilePath().c_str());
  });
}

}  // extern "C"
