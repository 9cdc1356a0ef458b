// The texts and dates of the automatic clean's settings window. Times are seconds since 1970. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "recovery/autoclean/AutoCleanSettings.h"

namespace tidex {

// In the order of the frequencies.
std::vector<std::wstring> AllFrequencyTexts();
// Empty for a value that is no frequency.
std::wstring FrequencyText(AutoCleanFrequency frequency);
// Daily for any other text.
AutoCleanFrequency FrequencyFromText(std::wstring_view text);

// The click statistic of confirmed settings.
std::wstring FormatSettingsUsage(const AutoCleanSettings& settings);

// The local date of a stored time, in which "0" stands for now. Empty for a time outside the calendar.
std::wstring FormatCleanDate(std::wstring_view storedTime, int64_t now);
// On the same day of the year as `now`, and less than a whole day before it.
bool IsToday(int64_t time, int64_t now);

}  // namespace tidex
