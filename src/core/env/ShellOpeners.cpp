#include "core/env/ShellOpeners.h"

#include <shellapi.h>

#include "core/env/SuitePaths.h"
#include "core/env/WowOsInfo.h"
#include "win/Files.h"
#include "win/Strings.h"

namespace tidex {

const CToolbelt& GetToolbelt() {
  static CToolbelt toolbelt;
  toolbelt.EnsureLoaded(GetInstallPath(L"Toolbelt.dll"));
  return toolbelt;
}

BOOL OpenThroughToolbelt(const CToolbelt& toolbelt, const std::wstring& address) {
  const ToolbeltEntries* const entries = toolbelt.Entries();
  // Mends calling a null entry of a module without `InitLibs`: a null entry counts as absent.
  if (address.empty() || !entries || entries->count <= ToolbeltEntries::kOpenUrlIndex || !entries->openUrl)
    return FALSE;
  return entries->openUrl(address.c_str());
}

BOOL OpenUrlThroughToolbelt(const std::wstring& address) {
  return OpenThroughToolbelt(GetToolbelt(), address);
}

void RunExplorer(const CToolbelt& toolbelt, const std::wstring& parameters) {
  const ToolbeltEntries* const entries = toolbelt.Entries();
  if (!entries) {
    ShellExecuteW(nullptr, L"open", L"explorer.exe", parameters.c_str(), nullptr, SW_SHOW);
  } else if (entries->count > ToolbeltEntries::kStartProgramIndex && entries->startProgram) {
    entries->startProgram(nullptr, L"open", L"explorer.exe", parameters.c_str(), nullptr, SW_SHOW);
  }
}

bool OpenPathInExplorer(const std::wstring& path) {
  // Mends a quote in the path ending the quoted argument, after which the rest reached Explorer as switches.
  if (path.empty() || path.find(L'"') != path.npos || win::EqualsNoCase(GetFileNamePart(path), L"target.lnk")) {
    return false;
  }
  const CToolbelt& toolbelt = GetToolbelt();  // loaded while redirection is still on
  const CScopedFsRedirectionOff redirectionOff;
  // Mends running a program's file: given a file by itself, Explorer would run it, so it is selected.
  RunExplorer(toolbelt, (win::FolderExists(path) ? L"\"" : L"/select,\"") + path + L'"');
  return true;
}

}  // namespace tidex
