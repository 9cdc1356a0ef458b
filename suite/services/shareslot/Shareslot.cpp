// Stands in for the suite's shared values: they are the keys of its options.
#include <suite/Shareslot.h>

#include "kit/StandInOptions.h"
#include "win/Guard.h"
#include "win/Strings.h"

namespace {

class CShareData final : public IShareData {
  BOOL STDMETHODCALLTYPE Open(const wchar_t*, int) override { return TRUE; }

  BOOL STDMETHODCALLTYPE GetInt(const wchar_t* key, int* value, BOOL lock) override {
    wchar_t text[16];
    if (!GetText(key, text, std::size(text), lock)) return FALSE;
    *value = win::ToInt(text);
    return TRUE;
  }

  BOOL STDMETHODCALLTYPE GetText(const wchar_t* key, wchar_t* buffer, int length, BOOL) override {
    return win::Guard(false, [&] {
      const std::wstring text = kit::StandInOptions::Text(L"Shareslot", key);
      return !text.empty() && lstrcpynW(buffer, text.c_str(), length);
    });
  }
};

CShareData g_data;

}  // namespace

extern "C" IShareData* __stdcall CreateShareData(int, int) {
  return &g_data;
}
