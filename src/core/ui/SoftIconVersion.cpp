#include "core/ui/SoftIconVersion.h"

#include <suite/Smallpane.h>

#include "core/env/SweeperTempFile.h"
#include "core/ui/ThemePaths.h"
#include "win/Files.h"
#include "win/Module.h"
#include "win/Profile.h"
#include "win/ScopeExit.h"

namespace tidex {
namespace {

constexpr size_t kLongestVersion = 256;

ISmallpaneStorage* FindSmallpaneStorage() {
  HMODULE module = GetModuleHandleW(L"Smallpane.dll");
  if (!module) module = GetModuleHandleW(L"Smallpane9.dll");
  const auto getSmallpane = win::GetExport<GetSmallpaneFn>(module, "GetSmallpane");
  ISmallpane* const smallpane = getSmallpane ? getSmallpane() : nullptr;
  return smallpane ? smallpane->GetStorage() : nullptr;
}

std::string ReadPackedFile(ISmallpaneStorage& storage, const std::wstring& packagePath, const std::wstring& path) {
  const HMODULE owner = win::CurrentModule();
  if (!storage.HasFile(owner, path.c_str())) {
    storage.AddPackage(owner, packagePath.c_str());
    if (!storage.HasFile(owner, path.c_str())) return {};
  }
  std::string bytes(storage.GetFileLength(owner, path.c_str()), '\0');
  if (bytes.empty() || !storage.GetFileData(owner, path.c_str(), bytes.data(), bytes.size())) return {};
  return bytes;
}

// The system reads INI values from files only.
std::wstring ParseVersion(const std::string& iniBytes) {
  CSweeperTempFile file;
  if (!file.IsOpen()) return {};
  file.Close();
  if (!win::WriteWholeFile(file.Path(), iniBytes)) return {};
  return win::ReadProfileText(file.Path(), L"Main", L"Ver").substr(0, kLongestVersion);
}

}  // namespace

std::wstring LoadSoftIconTheme(const std::wstring& packagePath) {
  ISmallpaneStorage* const storage = FindSmallpaneStorage();
  if (!storage) return {};

  // The suite's own package stands for the whole theme folder and would answer for ours, so it steps aside meanwhile.
  const std::wstring suitePackage = GetDefaultThemePath(L"default_theme.ui");
  const bool hasSuitePackage = storage->HasFile(nullptr, GetDefaultThemePath(L"Common\\Image\\Zelklogo.ico").c_str());
  if (hasSuitePackage) storage->RemovePackage(nullptr, suitePackage.c_str());
  const win::ScopeExit putBack([&] {
    if (hasSuitePackage) storage->AddPackage(nullptr, suitePackage.c_str());
  });

  const std::string bytes = ReadPackedFile(*storage, packagePath, GetDefaultThemePath(L"SoftIcon\\Ver.ini"));
  return bytes.empty() ? std::wstring() : ParseVersion(bytes);
}

}  // namespace tidex
