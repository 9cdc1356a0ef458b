#include "core/env/ToolAvailability.h"

#include <suite/Kadrix.h>

#include <algorithm>

#include "core/env/FileVersion.h"
#include "core/env/SharekitQueries.h"
#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "core/xml/XmlDocument.h"
#include "win/Files.h"
#include "win/Module.h"

namespace tidex {
namespace {

constexpr wchar_t kFixwandProgram[] = L"Sweeper\\Mendhand.exe";
constexpr wchar_t kOldestFixwandVersion[] = L"9.0.0.1380";
constexpr const wchar_t* kFixwandFiles[] = {
    L"Sweeper\\Fixwand.dll",
    L"Config\\newui\\themes\\default\\Fixwand\\Fixwand_theme.ui",
    L"Config\\newui\\themes\\default\\theme_Fixwand.xml",
    kFixwandProgram,
};

bool IsListedToolAvailable(std::wstring_view fileName) {
  const ToolListInfo info = ReadToolListInfo(GetToolConfigPath(fileName));
  return info.listed && !IsSystemExcluded(info.excludedSystems);
}

}  // namespace

bool IsEnterpriseEdition() {
  static const bool enterprise = [] {
    const HMODULE kadrix = LoadSiblingLibrary(GetInstallPath(L"Kadrix.dll"));
    const auto isEntVersion = win::GetExport<IsEntVersionFn>(kadrix, "IsEntVersion");
    return isEntVersion && isEntVersion();
  }();
  return enterprise;
}

std::wstring GetToolConfigPath(std::wstring_view fileName) {
  const std::wstring folder = GetInstallPath(IsEnterpriseEdition() ? L"Config\\gearbox_ent" : L"Config\\gearbox");
  const std::wstring path = win::JoinPath(folder, fileName);
  return win::FileExists(path) ? path : std::wstring();
}

bool FindElementPath(CXMLDocument& document, std::wstring_view path) {
  const size_t slash = path.find(L'/');
  if (!document.FindElement(path.substr(0, slash))) return false;
  if (slash == std::wstring_view::npos) return true;

  document.EnterElement();
  if (FindElementPath(document, path.substr(slash + 1))) return true;
  document.LeaveElement();
  return false;
}

ToolListInfo ReadToolListInfo(const std::wstring& path) {
  CXMLDocument document;
  if (!document.LoadFile(path) || !FindElementPath(document, L"Gearbox/ToolsList/ToolsInfo")) return {};
  return {.listed = true, .excludedSystems = document.GetAttribute(L"ExcludeSystem")};
}

bool IsLargeFileToolAvailable() {
  return IsListedToolAvailable(L"LargeFileMgr.xml");
}

bool IsSysCleanToolAvailable() {
  return IsListedToolAvailable(L"ZelkSysClean.xml");
}

bool IsWeChatCleanToolAvailable() {
  return IsListedToolAvailable(L"Zelkwechatclean.xml");
}

bool IsFixwandAvailable() {
  const auto installed = [](const wchar_t* file) { return win::FileExists(GetInstallPath(file)); };
  return std::ranges::all_of(kFixwandFiles, installed) &&
         CompareVersionText(GetFileVersionText(GetFixwandProgramPath()), L">=", kOldestFixwandVersion);
}

std::wstring GetFixwandProgramPath() {
  return GetInstallPath(kFixwandProgram);
}

}  // namespace tidex
