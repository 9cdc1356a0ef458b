// Splitting and replacing in texts. Any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tidex {

// The tokens between any of the `separators`, empty ones left out.
std::vector<std::wstring> SplitText(std::wstring_view text, std::wstring_view separators);

// Replaces every occurrence of `pattern`, in any case. Inserted text is not searched again.
std::wstring ReplaceNoCase(std::wstring_view text, std::wstring_view pattern, std::wstring_view replacement);

}  // namespace tidex
