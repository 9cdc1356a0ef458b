#include "kit/Manifest.h"

#include "win/Files.h"

namespace kit {

std::optional<CManifest> CManifest::Load(const std::wstring& path) {
  const auto bytes = win::ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  CManifest manifest;
  const std::wstring text = win::FromUtf8(*bytes) + L'\n';
  for (size_t start = 0, end; (end = text.find(L'\n', start)) != text.npos; start = end + 1) {
    const std::wstring line(win::Trim(std::wstring_view(&text[start], end - start), L"\r"));
    if (const size_t equals = line.find(L'='); equals != line.npos) {
      manifest.SetText(line.substr(0, equals), line.substr(equals + 1));
    }
  }
  return manifest;
}

bool CManifest::Save(const std::wstring& path) const {
  std::wstring text;
  for (const auto& [key, value] : m_values) text += key + L'=' + value + L"\r\n";
  return win::WriteWholeFile(path, win::ToUtf8(text));
}

std::wstring CManifest::Text(const std::wstring& key) const {
  const auto found = m_values.find(key);
  return found != m_values.end() ? found->second : std::wstring();
}

}  // namespace kit
