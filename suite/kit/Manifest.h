// A small file of "key=value" lines in UTF-8 that describes a program or plug-in of the sample. One thread at a time.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "win/Strings.h"

namespace kit {

class CManifest {
 public:
  // Nothing when the file cannot be read.
  static std::optional<CManifest> Load(const std::wstring& path);
  bool Save(const std::wstring& path) const;

  // Keys match in any case. A missing one reads as empty or 0.
  bool Has(const std::wstring& key) const { return m_values.contains(key); }
  std::wstring Text(const std::wstring& key) const;
  int64_t Number(const std::wstring& key) const { return win::ToInt64(Text(key)); }

  void SetText(const std::wstring& key, std::wstring text) { m_values[key] = std::move(text); }
  void SetNumber(const std::wstring& key, int64_t number) { SetText(key, std::to_wstring(number)); }

 private:
  std::map<std::wstring, std::wstring, win::LessNoCase> m_values;
};

}  // namespace kit
