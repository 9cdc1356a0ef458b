#include "core/env/TimeConversion.h"

#include <ctime>

namespace tidex {

int64_t SystemTimeToTime64(const SYSTEMTIME& time) {
  constexpr int kFirstYear = 1900;
  constexpr int kSystemDecidesDaylightSaving = -1;
  if (time.wYear < kFirstYear) return 0;
  std::tm fields{.tm_sec = time.wSecond,
                 .tm_min = time.wMinute,
                 .tm_hour = time.wHour,
                 .tm_mday = time.wDay,
                 .tm_mon = time.wMonth - 1,
                 .tm_year = time.wYear - kFirstYear,
                 .tm_isdst = kSystemDecidesDaylightSaving};
  return _mktime64(&fields);
}

int64_t FileTimeToTime64(const FILETIME& time) {
  SYSTEMTIME fields;
  return FileTimeToSystemTime(&time, &fields) ? SystemTimeToTime64(fields) : 0;
}

}  // namespace tidex
