#include "core/env/RegKeyReader.h"

#include <utility>

#include "win/Registry.h"
#include "win/Strings.h"

namespace tidex {

HKEY RegRootFromName(std::wstring_view name) {
  static const std::pair<std::wstring_view, HKEY> kRoots[] = {
      {L"HKLM", HKEY_LOCAL_MACHINE},
      {L"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
      {L"HKCU", HKEY_CURRENT_USER},
      {L"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
      {L"HKCR", HKEY_CLASSES_ROOT},
      {L"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
      {L"HKEY_PERFORMANCE_DATA", HKEY_PERFORMANCE_DATA},
      {L"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG},
      {L"HKEY_DYN_DATA", HKEY_DYN_DATA},
  };
  for (const auto& [rootName, root] : kRoots) {
    if (win::EqualsNoCase(name, rootName)) return root;
  }
  return nullptr;
}

bool CRegKeyReader::Open(const std::wstring& subKey, REGSAM access) {
  m_key = m_root ? win::OpenRegistryKey(m_root, subKey, access) : win::UniqueRegKey();
  return static_cast<bool>(m_key);
}

std::wstring CRegKeyReader::QueryString(const std::wstring& valueName) const {
  if (!m_key) return {};
  return win::ReadRegistryText(m_key.get(), {}, valueName).value_or(std::wstring());
}

}  // namespace tidex
