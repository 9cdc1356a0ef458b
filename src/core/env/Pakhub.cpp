/*
 * Locates the download tool's folder, starts downloads with it and writes a registry value for it.
 * GetPakhubFolder looks under the install root first and then under the folder of the suite
 * program registered in App Paths; RunPakhubDownload builds on that answer.
 */
#include "core/env/Pakhub.h"

#include <algorithm>
#include <cwctype>

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "win/Files.h"
#include "win/Format.h"
#include "win/Registry.h"

namespace tidex {
namespace {

constexpr wchar_t kProgram[] = L"Pakhub.exe";
constexpr wchar_t kSuiteAppPathKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\tessavar.exe";
// ShellExecute reports errors as values up to 32, so only a greater result counts as started.
constexpr INT_PTR kLastShellError = 32;

std::optional<std::wstring> FindPakhubUnder(const std::wstring& suiteFolder) {
  const std::wstring folder = win::JoinPath(suiteFolder, L"Pakhub");
  // An empty suite folder is refused, so an unknown install root leads on to the registry lookup.
  if (suiteFolder.empty() || !win::FileExists(win::JoinPath(folder, kProgram))) return std::nullopt;
  return folder;
}

// Mends an id that adds switches to the download tool: ids come from a file that other programs can write.
bool IsOneArgument(const std::wstring& id) {
  return std::ranges::none_of(id, [](wchar_t c) { return std::iswspace(c) || c == L'"' || c == L'\'' || c == L'/'; });
}

}  // namespace

std::optional<std::wstring> GetPakhubFolder() {
  if (auto folder = FindPakhubUnder(GetInstallRoot())) return folder;
  const std::wstring suiteProgram =
      win::ReadRegistryText(HKEY_LOCAL_MACHINE, kSuiteAppPathKey, L"").value_or(std::wstring());
  // The registry names the program file, so its parent is the suite folder. Variables such as
  // %ProgramFiles% are expanded before the check for the file.
  return FindPakhubUnder(win::ExpandEnvironment(win::ParentPath(suiteProgram)));
}

bool RunPakhubDownload(const std::wstring& softwareId) {
  const std::optional<std::wstring> folder = GetPakhubFolder();
  if (!folder || !IsOneArgument(softwareId)) return false;
  return RunSiblingProgram(win::JoinPath(*folder, kProgram), nullptr, win::Format(L"/DOWNLOADSOFT=%s", softwareId),
                           SW_SHOW) > kLastShellError;
}

bool WritePakhubFdValue(const std::wstring& valueName) {
  return win::WriteRegistryText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Tessavar\\pakhub\\fd", valueName, L"1");
}

}  // namespace tidex
