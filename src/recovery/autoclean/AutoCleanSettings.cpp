#include "recovery/autoclean/AutoCleanSettings.h"

#include <ctime>

#include "core/store/IniFile.h"
#include "win/Files.h"
#include "win/Profile.h"
#include "win/Registry.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr wchar_t kSection[] = L"clean";
constexpr wchar_t kKeyEnabled[] = L"autocleanon";
constexpr wchar_t kKeyFirstOn[] = L"autocleanfirston";
constexpr wchar_t kKeyType[] = L"autocleantype";
constexpr wchar_t kKeyFrequency[] = L"autofrequency";
constexpr wchar_t kKeyHour[] = L"autocleanhour";
constexpr wchar_t kKeyTrash[] = L"trashauto";
constexpr wchar_t kKeyTraces[] = L"traceauto";
constexpr wchar_t kKeyRegistry[] = L"registerauto";  // as the monitor spells it
constexpr wchar_t kKeyTriggerDate[] = L"lastautocleandatebytrigger";
constexpr wchar_t kKeyCleanDate[] = L"lastautocleandate";
constexpr wchar_t kKeyFileCount[] = L"filecount";

constexpr wchar_t kMonitorEntry[] = L"Software\\tessavar\\tpi\\AutoCleanTrash";
constexpr wchar_t kMonitorPlugin[] = L"Wardel\\AutoCleanTrash.tpi";
constexpr DWORD kStartTypeOn = 1;
constexpr DWORD kStartTypeOff = 2;

CIniFile IniForReading() {
  return CIniFile(GetAutoCleanIniPath());
}

// Mends every write lost without the INI's folder: the system creates a missing file, but not its folder.
CIniFile IniForWriting() {
  win::CreateFolders(win::ParentPath(GetAutoCleanIniPath()));
  return CIniFile(GetAutoCleanIniPath());
}

const wchar_t* FlagText(bool flag) {
  return flag ? L"true" : L"false";
}

// Anything but the other value's text, in any letter case, reads as the default.
bool ReadFlag(const CIniFile& ini, const wchar_t* key, bool fallback) {
  return win::EqualsNoCase(ini.GetString(kSection, key), FlagText(!fallback)) ? !fallback : fallback;
}

void WriteFlag(const CIniFile& ini, const wchar_t* key, bool flag) {
  ini.WriteString(kSection, key, FlagText(flag));
}

// The fallback stands in for an absent key and for a value outside 0..last; an empty value is no number, so 0.
template <class T>
T ReadUpTo(const CIniFile& ini, const wchar_t* key, T last, T fallback) {
  const int value =
      win::ToInt(win::ReadProfileText(ini.Path(), kSection, key, std::to_wstring(static_cast<int>(fallback))));
  return value >= 0 && value <= static_cast<int>(last) ? static_cast<T>(value) : fallback;
}

void SetRegistryValue(HKEY key, const wchar_t* name, DWORD type, const void* data, DWORD size) {
  RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size);
}

}  // namespace

const std::wstring& GetAutoCleanIniPath() {
  static const std::wstring path = win::JoinPath(win::GetEnvironmentText(L"APPDATA"), L"Tessavar\\ZelkTidex.ini");
  return path;
}

AutoCleanSettings ReadAutoCleanSettings() {
  constexpr AutoCleanSettings kDefaults;
  const CIniFile ini = IniForReading();
  return {.enabled = ReadFlag(ini, kKeyEnabled, kDefaults.enabled),
          .type = ReadUpTo(ini, kKeyType, AutoCleanType::Scheduled, kDefaults.type),
          .frequency = ReadUpTo(ini, kKeyFrequency, AutoCleanFrequency::Weekly, kDefaults.frequency),
          .hour = ReadUpTo(ini, kKeyHour, kLastHour, kDefaults.hour),
          .cleanTrash = ReadFlag(ini, kKeyTrash, kDefaults.cleanTrash),
          .cleanTraces = ReadFlag(ini, kKeyTraces, kDefaults.cleanTraces),
          .cleanRegistry = ReadFlag(ini, kKeyRegistry, kDefaults.cleanRegistry)};
}

void WriteAutoCleanSettings(const AutoCleanSettings& settings) {
  const CIniFile ini = IniForWriting();
  ini.WriteCleanInt(kKeyType, static_cast<int>(settings.type));
  ini.WriteCleanInt(kKeyFrequency, static_cast<int>(settings.frequency));
  ini.WriteCleanInt(kKeyHour, settings.hour);
  WriteFlag(ini, kKeyTrash, settings.cleanTrash);
  WriteFlag(ini, kKeyTraces, settings.cleanTraces);
  WriteFlag(ini, kKeyRegistry, settings.cleanRegistry);
}

void SetAutoCleanEnabled(bool& enabled, bool on) {
  if (enabled == on) return;
  enabled = on;

  win::UniqueRegKey key = win::OpenRegistryKey(HKEY_LOCAL_MACHINE, kMonitorEntry, KEY_ALL_ACCESS);
  if (!key) key = win::CreateRegistryKey(HKEY_LOCAL_MACHINE, kMonitorEntry, KEY_ALL_ACCESS);
  if (!key) return;
  SetRegistryValue(key.get(), L"ImagePath", REG_SZ, kMonitorPlugin, sizeof(kMonitorPlugin));
  const DWORD startType = on ? kStartTypeOn : kStartTypeOff;
  SetRegistryValue(key.get(), L"StartType", REG_DWORD, &startType, sizeof(startType));

  const CIniFile ini = IniForWriting();
  WriteFlag(ini, kKeyEnabled, on);
  if (on) {
    WriteFlag(ini, kKeyFirstOn, true);
    WriteFlag(ini, kKeyEnabled, true);
    ini.WriteString(kSection, kKeyTriggerDate, std::to_wstring(_time64(nullptr)));
  }
}

std::wstring ReadLastAutoCleanDate() {
  return IniForReading().GetString(kSection, kKeyCleanDate);
}

std::wstring ReadLastTriggerDate() {
  return IniForReading().GetString(kSection, kKeyTriggerDate);
}

AutoCleanTotals ReadAutoCleanTotals() {
  const CIniFile ini = IniForReading();
  return {.size = ini.GetCleanTotalSize(), .fileCount = ini.GetInt(kSection, kKeyFileCount, 0)};
}

}  // namespace tidex
