// Reads string values of registry keys that the rules data names. One thread at a time.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "win/Handles.h"

namespace tidex {

// "HKLM", "HKEY_CURRENT_USER" and so on, in any case; null for any other name, the users root included.
HKEY RegRootFromName(std::wstring_view name);

class CRegKeyReader {
 public:
  explicit CRegKeyReader(HKEY root) : m_root(root) {}

  // Closes the key that is open, also when the new one does not open.
  bool Open(const std::wstring& subKey, REGSAM access);
  // Empty without an open key or such a value.
  std::wstring QueryString(const std::wstring& valueName) const;

 private:
  HKEY m_root;
  win::UniqueRegKey m_key;
};

}  // namespace tidex
