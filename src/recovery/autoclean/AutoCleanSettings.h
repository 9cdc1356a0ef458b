// The stored settings of the automatic clean, and what that clean has left beside them. The clean itself is run by the
// suite's real-time monitor, which reads the same INI file and registry key. UI thread.
#pragma once

#include <cstdint>
#include <string>

namespace tidex {

enum class AutoCleanType : int {
  Unscheduled = 0,  // the monitor chooses the time
  Scheduled = 1,
};

enum class AutoCleanFrequency : int { Daily = 0, EveryThreeDays = 1, Weekly = 2 };

inline constexpr int kFirstHour = 0;
inline constexpr int kLastHour = 23;

// The defaults are what an absent or invalid value reads as.
struct AutoCleanSettings {
  bool enabled = false;
  AutoCleanType type = AutoCleanType::Unscheduled;
  AutoCleanFrequency frequency = AutoCleanFrequency::Daily;
  int hour = 12;
  bool cleanTrash = true;
  bool cleanTraces = false;
  bool cleanRegistry = false;

  bool operator==(const AutoCleanSettings&) const = default;
};

struct AutoCleanTotals {
  int64_t size = 0;
  int fileCount = 0;
};

const std::wstring& GetAutoCleanIniPath();

AutoCleanSettings ReadAutoCleanSettings();
// Writes every value as it is, except the switch, which belongs to SetAutoCleanEnabled.
void WriteAutoCleanSettings(const AutoCleanSettings& settings);
// Stores a changed switch for the monitor and in the INI file. When the monitor's key can be neither opened nor made,
// only `enabled` changes.
void SetAutoCleanEnabled(bool& enabled, bool on);

// Seconds since 1970 as text; empty when there has been no automatic clean, or no switching on.
std::wstring ReadLastAutoCleanDate();
std::wstring ReadLastTriggerDate();
AutoCleanTotals ReadAutoCleanTotals();

}  // namespace tidex
