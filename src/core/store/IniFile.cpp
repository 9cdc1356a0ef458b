#include "core/store/IniFile.h"

#include <windows.h>

#include "win/Profile.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr wchar_t kCleanSection[] = L"clean";

}  // namespace

std::vector<std::wstring> CIniFile::LoadSectionNames() const {
  return win::ReadProfileSectionNames(m_path);
}

std::vector<std::wstring> CIniFile::LoadCleanFailKeys() const {
  return win::ReadProfileKeyNames(m_path, kCleanFailSection);
}

std::wstring CIniFile::GetString(const std::wstring& section, const std::wstring& key,
                                 const std::wstring& fallback) const {
  std::wstring value = win::ReadProfileText(m_path, section, key);
  return value.empty() ? fallback : value;
}

int CIniFile::GetInt(const std::wstring& section, const std::wstring& key, int fallback) const {
  return win::ToInt(GetString(section, key, std::to_wstring(fallback)));
}

bool CIniFile::WriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value) const {
  return win::WriteProfileText(m_path, section, key, value);
}

bool CIniFile::DeleteKey(const std::wstring& section, const std::wstring& key) const {
  return WritePrivateProfileStringW(section.c_str(), key.c_str(), nullptr, m_path.c_str());
}

bool CIniFile::DeleteSection(const std::wstring& section) const {
  return WritePrivateProfileStringW(section.c_str(), nullptr, nullptr, m_path.c_str());
}

int64_t CIniFile::GetCleanTotalSize() const {
  return win::ToInt64(GetString(kCleanSection, L"totalsize"));
}

bool CIniFile::WriteCleanInt(const std::wstring& key, int value) const {
  return WriteString(kCleanSection, key, std::to_wstring(value));
}

bool CIniFile::WriteNoInstall(const std::wstring& section) const {
  return WriteString(section, L"noinstall", L"1");
}

}  // namespace tidex
