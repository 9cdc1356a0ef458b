// Text in the code page that the cloud service is spoken to in. Any thread.
#pragma once

#include <string>
#include <string_view>

namespace tidex {

// In the thread's ANSI code page; empty when the conversion fails.
std::string WideToNarrowString(std::wstring_view text);

}  // namespace tidex
