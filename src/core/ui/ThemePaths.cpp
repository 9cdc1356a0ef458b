#include "core/ui/ThemePaths.h"

#include "core/env/SuitePaths.h"
#include "win/Files.h"

namespace tidex {

std::wstring GetDefaultThemePath(std::wstring_view relativePath) {
  return (GetInstallRoot() + LR"(\Config\newui\themes\default\)").append(relativePath);
}

std::wstring GetTidexThemeFolder() {
  return GetDefaultThemePath(L"Tidex\\");
}

std::wstring GetTidexThemePackagePath() {
  return GetTidexThemeFolder() + kTidexThemePackageName;
}

std::wstring GetTidexThemeFilePath() {
  return GetDefaultThemePath(L"theme_TidexNew2.xml");
}

std::wstring GetCommonResourcePath() {
  return GetDefaultThemePath(L"Common\\XML\\CommonResource.xml");
}

std::wstring GetCommonFontDir() {
  return GetDefaultThemePath(L"common_font");
}

std::wstring GetSoftIconFolder() {
  return GetDefaultThemePath(L"SoftIcon\\SoftIcon\\");
}

std::wstring GetSoftIconPackagePath() {
  return GetDefaultThemePath(L"SoftIcon\\SoftIcon.ui");
}

bool IsSoftIconInstalled() {
  return win::FileExists(GetSoftIconPackagePath());
}

std::wstring GetPageXmlPath(std::wstring_view fileName) {
  return (GetTidexThemeFolder() + L"XML\\").append(fileName);
}

std::wstring GetMainFrameXmlPath() {
  return GetPageXmlPath(L"MainFrame.xml");
}

std::wstring GetAutoCleanSettingWndXmlPath() {
  return GetPageXmlPath(L"AutoCleanSettingWnd.xml");
}

std::wstring GetScanDetailPageXmlPath() {
  return GetPageXmlPath(L"ScanDetailPage.xml");
}

std::wstring GetCleanRiskPageXmlPath() {
  return GetPageXmlPath(L"CleanRiskPage.xml");
}

std::wstring GetIgnoreSoftPageXmlPath() {
  return GetPageXmlPath(L"IgnoreSoftPage.xml");
}

std::wstring GetSoftDetailPageXmlPath() {
  return GetPageXmlPath(L"SoftDetailPage.xml");
}

std::wstring GetCloudDetailPageXmlPath() {
  return GetPageXmlPath(L"CloudDetailPage.xml");
}

std::wstring GetCleanPluginDetailPageXmlPath() {
  return GetPageXmlPath(L"CleanPluginDetailPage.xml");
}

std::wstring GetTrustPluginDetailPageXmlPath() {
  return GetPageXmlPath(L"TrustPluginDetailPage.xml");
}

std::wstring GetPluginVotePageXmlPath() {
  return GetPageXmlPath(L"PluginVotePage.xml");
}

std::wstring GetPluginFileDetailPageXmlPath() {
  return GetPageXmlPath(L"PluginFileDetailPage.xml");
}

std::wstring GetPluginConfirmWndXmlPath() {
  return GetPageXmlPath(L"PluginConfirmWnd.xml");
}

std::wstring GetCleanHistoryWindowXmlPath() {
  return GetPageXmlPath(L"CleanHistoryWindow.xml");
}

std::wstring GetRebootMsgboxXmlPath() {
  return GetPageXmlPath(L"RebootMsgbox.xml");
}

std::wstring GetRegRestoreWndXmlPath() {
  return GetPageXmlPath(L"RegRestoreWnd.xml");
}

std::wstring GetPluginRestorePanelXmlPath() {
  return GetPageXmlPath(L"PluginResotorePanel.xml");  // spelled so in every installed theme
}

std::wstring GetPluginRestoreConfirmWindowXmlPath() {
  return GetPageXmlPath(L"PluginRestoreConfirmWindow.xml");
}

std::wstring GetRestoreZoneWndXmlPath() {
  return GetPageXmlPath(L"RestoreZoneWnd.xml");
}

std::wstring GetClassicCleanWndXmlPath() {
  return GetPageXmlPath(L"ClassicCleanWnd.xml");
}

}  // namespace tidex
