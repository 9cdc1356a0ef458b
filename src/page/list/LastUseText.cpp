/*
 * Turns a program's two times of use into one of four texts. FormatLastUseText reads the times and
 * the present moment, ClassifyLastUse sorts their distance in whole days, and LastUseTextName maps
 * the result to a string name.
 */
#include "page/list/LastUseText.h"

#include <algorithm>
#include <ctime>

#include "core/ui/ResourceTable.h"
#include "data/items/SoftProperties.h"

namespace tidex {
namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int64_t kDaysPerWeek = 7;

// The time as the wall clock showed it, so that a change to or from summer time does not shorten a day.
int64_t ToWallClock(__time64_t time) {
  // If the local time can't be had, the value is used unconverted.
  std::tm fields{};
  return _localtime64_s(&fields, &time) == 0 ? _mkgmtime64(&fields) : time;
}

}  // namespace

LastUse ClassifyLastUse(int64_t firstTime, int64_t secondTime, int64_t now) {
  const int64_t lastUse = std::max(firstTime, secondTime);
  if (lastUse <= 0) return LastUse::Unknown;

  // The division drops part days: 7 days and 23 hours count as 7 and are still within a week, 8 to
  // 14 days give two weeks, and 15 is longer ago. A last use later than now gives zero or less and
  // so also counts as within a week.
  const int64_t days = (ToWallClock(now) - ToWallClock(lastUse)) / kSecondsPerDay;
  if (days <= kDaysPerWeek) return LastUse::WithinAWeek;
  return days <= 2 * kDaysPerWeek ? LastUse::WithinTwoWeeks : LastUse::LongerAgo;
}

const wchar_t* LastUseTextName(int64_t firstTime, int64_t secondTime, int64_t now) {
  switch (ClassifyLastUse(firstTime, secondTime, now)) {
    case LastUse::WithinAWeek:
      return L"IDS_TIME1";
    case LastUse::WithinTwoWeeks:
      return L"IDS_TIME2";
    case LastUse::LongerAgo:
      return L"IDS_TIME_MORE";
    case LastUse::Unknown:
      break;
  }
  return L"IDS_USEDATE_UNKNOWN";
}

std::wstring FormatLastUseText(IItem* item) {
  ISoftProgram* const program = GetItemSoftObject(item);
  if (!program) return {};
  return LoadStringByName(LastUseTextName(program->GetFirstTime(), program->GetSecondTime(), _time64(nullptr)));
}

}  // namespace tidex
