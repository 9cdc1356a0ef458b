/*
 * Finds the localised resources and the language code through the localisation module, and applies
 * them once. GetLanguageFolder loads the module's object and passes it to ApplyLanguage, which
 * sets the global code and the resource module on the way to the folder it returns.
 */
#include "core/env/Localisation.h"

#include <suite/Polyglot.h>

#include <optional>

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "win/Files.h"
#include "win/Handles.h"
#include "win/Module.h"

namespace tidex {

std::wstring g_strLangCode = L"chs";

namespace {

II18N* LoadLocalisation() {
  win::UniqueModule module(LoadSiblingLibrary(GetInstallPath(L"Polyglot.dll")));
  const auto create = win::GetExport<CreateI18NFn>(module.get(), "CreateI18N");
  II18N* const localisation = create ? create() : nullptr;
  // The library must stay loaded for as long as its object is used, so the handle is given up on
  // success; otherwise UniqueModule unloads it.
  if (localisation) module.release();
  return localisation;
}

std::wstring AskResourcePath(II18N& localisation) {
  wchar_t path[1024] = {};
  localisation.GetResourcePath(win::GetModulePath(win::CurrentModule()).c_str(), localisation.GetCurrentLanguage(), 0,
                               path, std::size(path));
  return path;
}

// Answers the language folder.
std::wstring ApplyLanguage(II18N& localisation) {
  // Set before the first path query, which follows on the next line.
  localisation.SetBaseFolder(win::JoinPath(GetThisModuleFolder(), L"..\\").c_str());
  const std::wstring resourcePath = AskResourcePath(localisation);
  const HMODULE resources =
      resourcePath.empty() ? nullptr : LoadLibraryExW(resourcePath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);

  // Comes before the early return, so the code is learnt even when there are no localised
  // resources. If the query fails, the former code stays.
  if (wchar_t code[MAX_PATH] = {}; localisation.GetLanguageCode(code, MAX_PATH)) g_strLangCode = code;
  if (!resources) return {};

  win::SetResourceModule(resources);
  if (ISmallpane* const smallpane = GetSmallpaneObject()) smallpane->SetResourceModule(resources);
  const std::wstring finalPath = AskResourcePath(localisation);
  return win::FileExists(finalPath) ? win::ParentPath(finalPath) : L"";
}

}  // namespace

std::wstring GetLanguageFolder() {
  static std::optional<std::wstring> folder;
  if (!folder) {
    // Without the module, folder stays unset and the next call tries again. An empty result from
    // ApplyLanguage is kept and not retried.
    if (II18N* const localisation = LoadLocalisation()) folder = ApplyLanguage(*localisation);
  }
  return folder.value_or(std::wstring());
}

}  // namespace tidex
