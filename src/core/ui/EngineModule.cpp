#include "core/ui/EngineModule.h"

namespace tidex {

LPFNGETCLASSOBJECT GetSiteEngineCreator() {
  return GetEngineExport<LPFNGETCLASSOBJECT>("DllGetClassObject");
}

HRESULT CreateSiteEngineObject(REFCLSID objectClass, REFIID iid, void** object, IUnknown* outer) {
  const auto getClassObject = GetSiteEngineCreator();
  if (!getClassObject) return E_FAIL;
  ComPtr<IClassFactory> factory;
  getClassObject(objectClass, IID_PPV_ARGS(factory.GetAddressOf()));
  return factory ? factory->CreateInstance(outer, iid, object) : E_NOINTERFACE;
}

bool IsFileInThemeStorage(const std::wstring& path) {
  const auto fileLength = GetEngineExport<vistrel::FileLengthExProc>(vistrel::kExportFileLengthEx);
  return fileLength && fileLength(path.c_str(), 0) > 0;
}

}  // namespace tidex
