// Percent-encoding. Any thread.
#pragma once

#include <string>
#include <string_view>

namespace tidex {

// Every UTF-8 byte, letters and digits too, as "%xx".
std::wstring UrlEncodeText(std::wstring_view text);

// Decodes the way the cloud service does before it checks a signature: "+" stays, a malformed escape stays (in lower
// case), and one that the end of the text cuts off is dropped.
std::string UrlDecodeA(std::string_view text);

}  // namespace tidex
