// The user's language, as the suite's localisation module Polyglot.dll gives it. UI thread.
#pragma once

#include <string>

namespace tidex {

// The code used in query strings: "chs" until GetLanguageFolder learns another.
extern std::wstring g_strLangCode;

// The folder of the localised resources, or empty. The first call that reaches the module also sets g_strLangCode
// and, when localised resources exist, the resource module.
std::wstring GetLanguageFolder();

}  // namespace tidex
