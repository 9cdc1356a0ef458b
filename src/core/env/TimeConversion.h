// Windows times as seconds since 1970. Any thread.
#pragma once

#include <windows.h>

#include <cstdint>

namespace tidex {

// The fields are taken as local time. 0 for a year before 1900; -1 for a time that cannot be converted.
int64_t SystemTimeToTime64(const SYSTEMTIME& time);

// The file time is taken as LOCAL time too, so convert a UTC one first. 0 for an invalid file time.
int64_t FileTimeToTime64(const FILETIME& time);

}  // namespace tidex
