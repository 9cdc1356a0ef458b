// The size and count texts that the user sees. Any thread.
#pragma once

#include <cstdint>
#include <string>

namespace tidex {

// For rows, groups and dialogs: "0KB", "0.1KB", "1.5MB", "2GB"; units up to TB.
std::wstring FormatSizeText(int64_t bytes);
// For the banner and the recovery windows: always one decimal; units up to PB.
std::wstring FormatSizeTextPB(int64_t bytes);
// Above 10000 in ten-thousands: "1.23万".
std::wstring FormatCountText(int64_t count);

}  // namespace tidex
