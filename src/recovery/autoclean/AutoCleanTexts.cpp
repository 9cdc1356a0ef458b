#include "recovery/autoclean/AutoCleanTexts.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <optional>

#include "win/Format.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr std::array<std::wstring_view, 3> kFrequencyTexts{L"每天", L"每三天", L"每周"};

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int kFirstTmYear = 1900;

std::optional<tm> ToLocalTime(__time64_t time) {
  tm local{};
  if (time < 0 || _localtime64_s(&local, &time) != 0) return std::nullopt;
  return local;
}

}  // namespace

std::vector<std::wstring> AllFrequencyTexts() {
  return {kFrequencyTexts.begin(), kFrequencyTexts.end()};
}

std::wstring FrequencyText(AutoCleanFrequency frequency) {
  const auto index = static_cast<size_t>(frequency);
  return index < kFrequencyTexts.size() ? std::wstring(kFrequencyTexts[index]) : std::wstring();
}

AutoCleanFrequency FrequencyFromText(std::wstring_view text) {
  const auto found = std::ranges::find(kFrequencyTexts, text);
  if (found == kFrequencyTexts.end()) return AutoCleanFrequency::Daily;
  return static_cast<AutoCleanFrequency>(found - kFrequencyTexts.begin());
}

std::wstring FormatSettingsUsage(const AutoCleanSettings& settings) {
  std::wstring usage = win::Format(L"settings_autoclean=%d", settings.enabled);
  if (settings.enabled) {
    usage += win::Format(L"|settings_timing=%d|settings_cleantrash=%d|settings_cleanmark=%d|settings_cleanregistry=%d",
                         settings.type, settings.cleanTrash, settings.cleanTraces, settings.cleanRegistry);
  }
  return usage;
}

std::wstring FormatCleanDate(std::wstring_view storedTime, int64_t now) {
  const std::optional<tm> date = ToLocalTime(storedTime == L"0" ? now : win::ToInt64(storedTime));
  if (!date) return {};
  return win::Format(L"%.4d-%.2d-%.2d", date->tm_year + kFirstTmYear, date->tm_mon + 1, date->tm_mday);
}

bool IsToday(int64_t time, int64_t now) {
  const std::optional<tm> then = ToLocalTime(time);
  const std::optional<tm> today = ToLocalTime(now);
  return then && today && then->tm_yday == today->tm_yday && now - time < kSecondsPerDay;
}

}  // namespace tidex
