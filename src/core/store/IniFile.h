// One INI file, read and written straight on the disk. Any thread; writers answer whether the write succeeded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tidex {

class CIniFile {
 public:
  explicit CIniFile(std::wstring path) : m_path(std::move(path)) {}

  const std::wstring& Path() const { return m_path; }

  // Both in file order.
  std::vector<std::wstring> LoadSectionNames() const;
  std::vector<std::wstring> LoadCleanFailKeys() const;

  // The default also stands in for an empty value.
  std::wstring GetString(const std::wstring& section, const std::wstring& key, const std::wstring& fallback = {}) const;
  int GetInt(const std::wstring& section, const std::wstring& key, int fallback) const;

  bool WriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value) const;
  bool DeleteKey(const std::wstring& section, const std::wstring& key) const;
  bool DeleteSection(const std::wstring& section) const;

  // The section "clean" of the automatic clean's settings.
  int64_t GetCleanTotalSize() const;
  bool WriteCleanInt(const std::wstring& key, int value) const;

  // Marks a removed program as one that the uninstall history must not offer to install again.
  bool WriteNoInstall(const std::wstring& section) const;

  static constexpr wchar_t kCleanFailSection[] = L"cleanfail";

 private:
  std::wstring m_path;
};

}  // namespace tidex
