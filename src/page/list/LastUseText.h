// How long ago a program was last used, in the theme's words. UI thread.
#pragma once

#include <tidex/Item.h>

#include <cstdint>
#include <string>

namespace tidex {

// The name of the text for a program's two times of use. All are seconds since 1970; an unknown time is 0.
const wchar_t* LastUseTextName(int64_t firstTime, int64_t secondTime, int64_t now);

// Empty for an item that is no program.
std::wstring FormatLastUseText(IItem* item);

}  // namespace tidex
