// Stand-in for the suite's configuration module: an INI reader that keeps a snapshot of the file.
#include <suite/Setbook.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "kit/TextBuffer.h"
#include "win/Com.h"
#include "win/Files.h"
#include "win/Guard.h"
#include "win/Strings.h"

namespace {

// The two encodings that the system's own INI functions write.
std::wstring DecodeIni(std::string_view bytes) {
  if (!bytes.starts_with("\xFF\xFE")) return win::FromAnsi(bytes);
  return {reinterpret_cast<const wchar_t*>(bytes.data()) + 1, bytes.size() / sizeof(wchar_t) - 1};
}

class CIniReader : public win::CComObject<IIniReader> {
 public:
  HRESULT __stdcall Load(const wchar_t* path) override {
    return win::GuardHResult([&] {
      const std::optional<std::string> bytes = path ? win::ReadWholeFile(path) : std::nullopt;
      if (!bytes) return E_FAIL;
      Parse(DecodeIni(*bytes));
      return S_OK;
    });
  }

  void __stdcall Clear() override { m_sections.clear(); }

  DWORD __stdcall ReadText(const wchar_t* section, const wchar_t* key, const wchar_t* fallback, wchar_t* buffer,
                           DWORD capacity) override {
    return kit::CopyToBuffer(Find(section, key).value_or(win::ViewOrEmpty(fallback)), buffer, capacity);
  }

  int __stdcall ReadInt(const wchar_t* section, const wchar_t* key, int fallback) override {
    const std::optional<std::wstring_view> value = Find(section, key);
    return value && !value->empty() ? win::ToInt(*value) : fallback;
  }

 private:
  using Section = std::map<std::wstring, std::wstring, win::LessNoCase>;

  void Parse(const std::wstring& text) {
    Section* section = nullptr;
    std::wistringstream lines(text);
    for (std::wstring rawLine; std::getline(lines, rawLine);) {
      const std::wstring_view line = win::Trim(rawLine);
      if (line.starts_with(L'[')) {
        section = &m_sections[std::wstring(win::Trim(line.substr(1, line.rfind(L']') - 1)))];
      } else if (const size_t equals = line.find(L'='); section && equals != line.npos && !line.starts_with(L';')) {
        section->emplace(win::Trim(line.substr(0, equals)), win::Trim(line.substr(equals + 1)));
      }
    }
  }

  std::optional<std::wstring_view> Find(const wchar_t* sectionName, const wchar_t* key) const {
    const auto section = m_sections.find(win::ViewOrEmpty(sectionName));
    if (section == m_sections.end()) return std::nullopt;
    const auto entry = section->second.find(win::ViewOrEmpty(key));
    if (entry == section->second.end()) return std::nullopt;
    return entry->second;
  }

  std::map<std::wstring, Section, win::LessNoCase> m_sections;
};

}  // namespace

extern "C" HRESULT __stdcall CreateObject(REFIID id, void** object) {
  return win::GuardHResult([&] { return win::MakeCom<CIniReader>()->QueryInterface(id, object); });
}
