// How long ago a program was last used, in the theme's words. UI thread.
#pragma once

#include <tidex/Item.h>

#include <cstdint>
#include <string>

namespace tidex {

enum class LastUse { Unknown, WithinAWeek, WithinTwoWeeks, LongerAgo };

// By the later of a program's two times of use. All are seconds since 1970; an unknown time is 0.
LastUse ClassifyLastUse(int64_t firstTime, int64_t secondTime, int64_t now);
// The name of the text for it.
const wchar_t* LastUseTextName(int64_t firstTime, int64_t secondTime, int64_t now);

// Empty for an item that is no program.
std::wstring FormatLastUseText(IItem* item);

}  // namespace tidex
