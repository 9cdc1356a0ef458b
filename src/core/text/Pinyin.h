// Sort keys that order Chinese and Latin names together, by sound. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tidex {

// The syllable, in capitals, of the GB2312 character at row * 100 + cell; "?" when it has none.
std::wstring_view QuweiCodeToPinyin(uint32_t code);

// The name in lower case with "," and a syllable for each Chinese character: ",zhong,wenabc".
std::wstring MakePinyinSortKey(std::wstring_view name);

}  // namespace tidex
