// Text or bytes kept in a file under a rolling XOR scramble, which keeps them from being read or run by accident; it
// is no encryption. One thread at a time.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "win/Handles.h"

namespace tidex::util {

class CEncodeTextFile {
 public:
  // Owns `file`. Without one, every file operation fails.
  explicit CEncodeTextFile(HANDLE file = INVALID_HANDLE_VALUE, uint16_t step = 0);

  // Both work from the file's current position. A text read ends at its first zero unit.
  bool WriteText(std::wstring_view text);
  bool ReadText(std::wstring& text);

 protected:
  std::optional<DWORD> FileSize() const;
  std::optional<DWORD> Read(void* buffer, DWORD size);
  bool Write(const void* data, size_t size);

 private:
  win::UniqueHandle m_file;
  uint16_t m_step;
};

class CEncodeXmlFile : public CEncodeTextFile {
 public:
  using CEncodeTextFile::CEncodeTextFile;

  bool WriteBytes(std::span<const BYTE> data, BYTE seed);
  // The number of bytes read; nothing when the file is larger than `buffer` or cannot be read.
  std::optional<size_t> ReadBytes(std::span<BYTE> buffer, BYTE seed);
  static void DecodeBytes(std::span<BYTE> buffer, BYTE seed);
};

}  // namespace tidex::util
