#include "core/env/SuitePaths.h"

#include <windows.h>
#include <shlobj.h>

#include "win/Files.h"
#include "win/Module.h"
#include "win/Strings.h"

namespace tidex {
namespace {

std::wstring BuildCleanLogIniPath() {
  const std::wstring folder = win::JoinPath(win::GetEnvironmentText(L"APPDATA"), L"Tessavar\\Clean");
  win::CreateFolders(folder);
  return win::JoinPath(folder, L"CleanLog.ini");
}

}  // namespace

const std::wstring& GetThisModuleFolder() {
  static const std::wstring folder = win::ParentPath(win::GetModulePath(win::CurrentModule()));
  return folder;
}

const std::wstring& GetInstallRoot() {
  static const std::wstring root = win::ParentPath(GetThisModuleFolder());
  return root;
}

std::wstring GetInstallPath(std::wstring_view relativePath) {
  return win::JoinPath(GetInstallRoot(), relativePath);
}

std::wstring GetHostPath(std::wstring_view relativePath) {
  return win::JoinPath(win::ParentPath(win::GetModulePath(nullptr)), relativePath);
}

std::wstring GetAppDataDir() {
  return win::GetShellFolder(CSIDL_APPDATA);
}

std::wstring GetCommonAppDataDir() {
  const std::wstring folder = win::GetShellFolder(CSIDL_COMMON_APPDATA | CSIDL_FLAG_CREATE);
  return folder.empty() ? folder : folder + L'\\';
}

const std::wstring& GetCleanLogIniPath() {
  static const std::wstring path = BuildCleanLogIniPath();
  return path;
}

std::wstring AppendShouqiImagePath(std::wstring_view themeFolder) {
  return win::JoinPath(themeFolder, L"Image\\shouqi.png");
}

std::wstring GetFileNamePart(std::wstring_view path) {
  return std::wstring(path.substr(path.rfind(L'\\') + 1));
}

bool IsThemePathOrExists(const std::wstring& path) {
  return win::ContainsNoCase(path, L"\\themes\\") || win::PathExists(path);
}

}  // namespace tidex
