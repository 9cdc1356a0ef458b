// Where the theme's files lie under the install root. Any thread. Folders end in a backslash unless stated.
#pragma once

#include <string>
#include <string_view>

namespace tidex {

inline constexpr wchar_t kTidexThemePackageName[] = L"TidexNew2_theme.ui";

// `relativePath` under the suite's default theme folder.
std::wstring GetDefaultThemePath(std::wstring_view relativePath);

std::wstring GetTidexThemeFolder();
std::wstring GetTidexThemePackagePath();
std::wstring GetTidexThemeFilePath();
std::wstring GetCommonResourcePath();
// Without a closing backslash.
std::wstring GetCommonFontDir();

std::wstring GetSoftIconFolder();
std::wstring GetSoftIconPackagePath();
bool IsSoftIconInstalled();

// A file of the module's page folder.
std::wstring GetPageXmlPath(std::wstring_view fileName);

std::wstring GetMainFrameXmlPath();
std::wstring GetAutoCleanSettingWndXmlPath();
std::wstring GetScanDetailPageXmlPath();
std::wstring GetCleanRiskPageXmlPath();
std::wstring GetIgnoreSoftPageXmlPath();
std::wstring GetSoftDetailPageXmlPath();
std::wstring GetCloudDetailPageXmlPath();
std::wstring GetCleanPluginDetailPageXmlPath();
std::wstring GetTrustPluginDetailPageXmlPath();
std::wstring GetPluginVotePageXmlPath();
std::wstring GetPluginFileDetailPageXmlPath();
std::wstring GetPluginConfirmWndXmlPath();
std::wstring GetCleanHistoryWindowXmlPath();
std::wstring GetRebootMsgboxXmlPath();
std::wstring GetRegRestoreWndXmlPath();
std::wstring GetPluginRestorePanelXmlPath();
std::wstring GetPluginRestoreConfirmWindowXmlPath();
std::wstring GetRestoreZoneWndXmlPath();
std::wstring GetClassicCleanWndXmlPath();

}  // namespace tidex
