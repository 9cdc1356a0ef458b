#include "data/cloud/HttpModule.h"

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "win/Module.h"

namespace tidex {

std::shared_ptr<CHttpModule> CHttpModule::Load() {
  win::UniqueModule module(LoadSiblingLibrary(GetInstallPath(L"Wirehop.dll")));
  const auto init = win::GetExport<HttpInitFn>(module.get(), "HttpInit");
  const auto uninit = win::GetExport<HttpUninitFn>(module.get(), "HttpUninit");
  IHttpClient* const client = init && uninit ? init() : nullptr;
  return client ? std::make_shared<CHttpModule>(std::move(module), *client, uninit) : nullptr;
}

}  // namespace tidex
