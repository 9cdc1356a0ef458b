// Answering a text in the caller's buffer.
#pragma once

#include <string_view>

namespace kit {

// Stores as much as fits before a terminator; answers the number of characters stored.
inline size_t CopyToBuffer(std::wstring_view text, wchar_t* buffer, size_t capacity) {
  if (!buffer || capacity == 0) return 0;
  const size_t length = text.copy(buffer, capacity - 1);
  buffer[length] = L'\0';
  return length;
}

}  // namespace kit
