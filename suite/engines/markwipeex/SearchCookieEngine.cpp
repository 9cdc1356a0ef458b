// The stand-in MarkwipeEx.dll: the cookies of a domain are the values of one key of the sample. Any thread.
#include <suite/MarkwipeEx.h>

#include "kit/TextBuffer.h"
#include "kit/TraceStore.h"

namespace {

std::vector<kit::TraceEntry> CookiesOf(const wchar_t* domain) {
  return kit::ReadTraceEntries(kit::SearchCookiesKey(domain));
}

class CSearchCookieEngine final : public ISearchCookieEngine {
 public:
  int STDMETHODCALLTYPE Scan(const wchar_t* domain, int* count, int64_t* size) override {
    const auto cookies = CookiesOf(domain);
    *count = static_cast<int>(cookies.size());
    *size = kit::SizeOfTraceEntries(cookies);
    return TRUE;
  }

  int STDMETHODCALLTYPE Clean(const wchar_t* domain) override {
    return kit::DeleteTraceEntries(kit::SearchCookiesKey(domain), CookiesOf(domain));
  }

  int STDMETHODCALLTYPE GetEntry(const wchar_t* domain, int index, wchar_t* text, int capacity) override {
    const auto cookies = CookiesOf(domain);
    const bool exists = index >= 0 && index < std::ssize(cookies);
    kit::CopyToBuffer(exists ? cookies[index].text : L"", text, capacity);
    return exists;
  }
};

}  // namespace

extern "C" ISearchCookieEngine* __stdcall CreateInterfaceX2() {
  static CSearchCookieEngine engine;
  return &engine;
}
