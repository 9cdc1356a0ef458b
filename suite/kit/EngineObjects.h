// The UI engine's objects, for the stand-ins that show a page of the theme. UI thread.
#pragma once

#include <suite/Vistrel.h>

#include <string>

#include "kit/SuitePaths.h"
#include "win/Com.h"
#include "win/Module.h"

namespace kit {

inline std::wstring ThemePath(const std::wstring& relativePath) {
  return SuitePath(L"Config\\newui\\themes\\default\\" + relativePath);
}

inline HMODULE LoadSuiteModule(const wchar_t* relativePath) {
  return LoadLibraryW(SuitePath(relativePath).c_str());
}

// Null on failure.
template <class Interface>
ComPtr<Interface> CreateEngineObject(REFCLSID objectClass) {
  static const auto getClassObject =
      win::GetExport<LPFNGETCLASSOBJECT>(LoadSuiteModule(vistrel::kModuleName), "DllGetClassObject");
  ComPtr<IClassFactory> factory;
  ComPtr<Interface> object;
  if (getClassObject) getClassObject(objectClass, IID_PPV_ARGS(factory.GetAddressOf()));
  if (factory) factory->CreateInstance(nullptr, IID_PPV_ARGS(object.GetAddressOf()));
  return object;
}

}  // namespace kit
