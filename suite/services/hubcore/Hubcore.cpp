// Stands in for the suite's user-experience log. Each record goes to the journal under "ue"; the calls around the
// records go there under "ue-log", as "open PRODUCT MODULE FOLDER", "finish" and "close".
#include <suite/Hubcore.h>

#include "kit/Journal.h"
#include "win/Com.h"
#include "win/Format.h"
#include "win/Guard.h"

namespace {

class CUELog final : public win::CComObject<IUELog> {
 public:
  HRESULT STDMETHODCALLTYPE Open(const UELogOpenRecord* record) override {
    if (!record || record->size != sizeof(*record)) return E_INVALIDARG;
    m_open = true;
    return Note(L"ue-log", L"open %s %s %s", record->product, record->module, record->folder);
  }
  HRESULT STDMETHODCALLTYPE Write(const wchar_t* text) override { return Note(L"ue", L"%s", text); }
  HRESULT STDMETHODCALLTYPE Finish() override { return Note(L"ue-log", L"finish"); }
  HRESULT STDMETHODCALLTYPE Close() override {
    const HRESULT result = Note(L"ue-log", L"close");
    m_open = false;
    return result;
  }

 private:
  HRESULT Note(const wchar_t* topic, const wchar_t* format, const auto&... arguments) const {
    if (!m_open) return E_UNEXPECTED;
    return win::Guard([&] { kit::Journal::Write(topic, win::Format(format, arguments...)); }) ? S_OK : E_FAIL;
  }

  bool m_open = false;
};

}  // namespace

extern "C" HRESULT WINAPI CreateObject(REFIID iid, void** object) {
  return win::GuardHResult([&] { return win::MakeCom<CUELog>()->QueryInterface(iid, object); });
}
