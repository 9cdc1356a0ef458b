// The record of what the stand-ins were asked to do: "Journal.log" in the install root, one UTF-8 line for each call.
// Any thread of any process may write to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kit::Journal {

// `topic` names the kind of call, such as "click" or "open-url". Line breaks in the text become spaces.
void Write(std::wstring_view topic, std::wstring_view text);

// The texts of one topic, oldest first.
std::vector<std::wstring> Read(std::wstring_view topic);

void Clear();

}  // namespace kit::Journal
