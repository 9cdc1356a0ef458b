#include "core/ui/ThemePackages.h"

#include "core/ui/SiteEngine.h"
#include "core/ui/ThemePaths.h"
#include "win/Files.h"
#include "win/Strings.h"

namespace tidex {
namespace {

std::vector<std::wstring> ListThemeFiles(const std::wstring& suffix) {
  std::vector<std::wstring> names;
  for (const WIN32_FIND_DATAW& entry : win::FindFiles(GetTidexThemeFolder() + L"*" + suffix)) {
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(entry.cFileName);
  }
  return names;
}

bool IsCurrentPackage(const std::wstring& name) {
  return win::EqualsNoCase(name, kTidexThemePackageName);
}

}  // namespace

std::vector<std::wstring> ListThemePackages() {
  return ListThemeFiles(L"_theme.ui");
}

void RemoveThemePackages(Isite_engine* engine) {
  const auto themes = GetThemeManager(engine);
  // Mends calling a null engine, which the host may pass: without a theme manager nothing is removed.
  if (!themes) return;
  for (const std::wstring& name : ListThemePackages()) {
    // Mends a second page without a theme: the current package, added once for the process, stays.
    if (IsCurrentPackage(name) && GetSiteEngineContext().initialised) continue;
    themes->RemoveThemePackage(_bstr_t((GetTidexThemeFolder() + name).c_str()));
  }
}

void DeleteStaleThemePackages() {
  for (const std::wstring& name : ListThemeFiles(L".ui")) {
    if (!IsCurrentPackage(name)) DeleteFileW((GetTidexThemeFolder() + name).c_str());
  }
}

}  // namespace tidex
