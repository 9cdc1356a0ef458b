// Stand-in for the suite's localisation module. A module's localised resources are looked for in
// "<base folder>\i18n\<language code>\<the module's file name>"; the sample has none.
#include <suite/Polyglot.h>

#include "kit/StandInOptions.h"
#include "kit/TextBuffer.h"
#include "win/Files.h"
#include "win/Format.h"
#include "win/Guard.h"
#include "win/Strings.h"

namespace {

std::wstring LanguageCode() {
  return kit::StandInOptions::Text(L"Polyglot", L"Language", L"chs");
}

class CI18N : public II18N {
 public:
  LANGID __stdcall GetCurrentLanguage() override { return GetUserDefaultUILanguage(); }

  BOOL __stdcall GetLanguageCode(wchar_t* buffer, DWORD capacity) override {
    return win::Guard(false, [&] { return kit::CopyToBuffer(LanguageCode(), buffer, capacity) > 0; });
  }

  void __stdcall SetBaseFolder(const wchar_t* folder) override {
    win::Guard([&] { m_baseFolder = win::ViewOrEmpty(folder); });
  }

  BOOL __stdcall GetResourcePath(const wchar_t* modulePath, LANGID, DWORD, wchar_t* buffer, DWORD capacity) override {
    return win::Guard(false, [&] {
      const std::wstring name = win::FileNameOf(win::ViewOrEmpty(modulePath));
      const std::wstring path = win::JoinPath(m_baseFolder, win::Format(L"i18n\\%s\\%s", LanguageCode(), name));
      return kit::CopyToBuffer(path, buffer, capacity) == path.size();
    });
  }

 private:
  std::wstring m_baseFolder;
};

}  // namespace

extern "C" II18N* __stdcall CreateI18N() {
  static CI18N instance;
  return &instance;
}
