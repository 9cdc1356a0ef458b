// What the automatic clean's settings left in the INI file and the monitor's registry entry.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "recovery/autoclean/AutoCleanSettings.h"

namespace tidex::test {

inline constexpr wchar_t kMonitorEntry[] = L"Software\\tessavar\\tpi\\AutoCleanTrash";

// "(none)" for a key that is not there.
inline std::wstring IniValue(const wchar_t* key) {
  wchar_t value[64] = {};
  GetPrivateProfileStringW(L"clean", key, L"(none)", value, std::size(value), GetAutoCleanIniPath().c_str());
  return value;
}

using IniEntries = std::map<std::wstring, std::wstring>;

// The values of the keys of `keys`, whatever values it holds: for comparing with it.
inline IniEntries IniValues(const IniEntries& keys) {
  IniEntries values;
  for (const auto& [key, value] : keys) values[key] = IniValue(key.c_str());
  return values;
}

// 0 when there is none.
inline DWORD StoredStartType() {
  DWORD value = 0;
  DWORD size = sizeof(value);
  RegGetValueW(HKEY_LOCAL_MACHINE, kMonitorEntry, L"StartType", RRF_RT_REG_DWORD, nullptr, &value, &size);
  return value;
}

}  // namespace tidex::test
