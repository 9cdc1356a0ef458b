#include "core/text/TextEditing.h"

#include <algorithm>

#include "win/Strings.h"

namespace tidex {

std::vector<std::wstring> SplitText(std::wstring_view text, std::wstring_view separators) {
  std::vector<std::wstring> tokens;
  for (size_t start, end = 0; (start = text.find_first_not_of(separators, end)) != text.npos;) {
    end = std::min(text.find_first_of(separators, start), text.size());
    tokens.emplace_back(text.substr(start, end - start));
  }
  return tokens;
}

std::wstring ReplaceNoCase(std::wstring_view text, std::wstring_view pattern, std::wstring_view replacement) {
  if (pattern.empty()) return std::wstring(text);
  const std::wstring lowerText = win::ToLower(text);
  const std::wstring lowerPattern = win::ToLower(pattern);
  std::wstring result;
  size_t copied = 0;
  // Mends a hang where the replacement holds the pattern: the search goes on behind the inserted text.
  for (size_t match; (match = lowerText.find(lowerPattern, copied)) != text.npos; copied = match + pattern.size()) {
    result.append(text.substr(copied, match - copied)).append(replacement);
  }
  result += text.substr(copied);
  return result;
}

}  // namespace tidex
