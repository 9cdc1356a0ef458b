// The exports of the UI engine's module. Nothing here loads it: without it in the process every answer is "none".
#pragma once

#include <suite/Vistrel.h>

#include <string>

#include "win/Com.h"
#include "win/Module.h"

namespace tidex {

template <class Function>
Function GetEngineExport(const char* name) {
  return win::GetExport<Function>(GetModuleHandleW(vistrel::kModuleName), name);
}

// The module's DllGetClassObject, or null.
LPFNGETCLASSOBJECT GetSiteEngineCreator();

// E_FAIL without the module, E_NOINTERFACE when it has no factory for the class.
HRESULT CreateSiteEngineObject(REFCLSID objectClass, REFIID iid, void** object, IUnknown* outer = nullptr);

// Null on failure.
template <class Interface>
ComPtr<Interface> CreateSiteEngineObject(REFCLSID objectClass) {
  ComPtr<Interface> object;
  CreateSiteEngineObject(objectClass, IID_PPV_ARGS(object.GetAddressOf()));
  return object;
}

// Whether the engine's packed theme storage holds the file.
bool IsFileInThemeStorage(const std::wstring& path);

}  // namespace tidex
