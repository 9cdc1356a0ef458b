#include "details/login/ShareData.h"

#include <suite/Shareslot.h>

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "win/Format.h"
#include "win/Handles.h"
#include "win/Module.h"

namespace tidex {
namespace {

constexpr int kMaxTextLength = 4095;

// Tried again at each call until it succeeds; the module then stays loaded.
IShareData* LoadShareData() {
  static IShareData* loaded = nullptr;
  if (loaded) return loaded;
  win::UniqueModule module(LoadSiblingLibrary(GetInstallPath(L"utils\\Shareslot.dll")));
  const auto create = win::GetExport<CreateShareDataFn>(module.get(), "CreateShareData");
  IShareData* const data = create ? create(0, 0) : nullptr;
  if (!data || !data->Open(kLoginProduct, 0)) return nullptr;
  module.release();
  return loaded = data;
}

std::wstring KeyOf(const wchar_t* name) {
  return win::Format(L"%s.%s", kLoginProduct, name);
}

}  // namespace

std::optional<int> GetShareAccountType() {
  IShareData* const data = LoadShareData();
  int type = 0;
  if (!data || !data->GetInt(KeyOf(L"account_type").c_str(), &type, TRUE)) return std::nullopt;
  return type;
}

std::optional<std::wstring> GetShareRealEmail() {
  IShareData* const data = LoadShareData();
  wchar_t email[kMaxTextLength + 1]{};
  if (!data || !data->GetText(KeyOf(L"real_email").c_str(), email, kMaxTextLength, TRUE)) return std::nullopt;
  return email;
}

}  // namespace tidex
