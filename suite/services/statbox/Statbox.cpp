// Stands in for the suite's usage statistics: each event's number goes to the journal under "usage".
#include <suite/Statbox.h>

#include <string>

#include "kit/Journal.h"
#include "win/Com.h"
#include "win/Guard.h"

namespace {

class CUsageData final : public win::CComObject<IUsageData> {
 public:
  int STDMETHODCALLTYPE SendEvent(int number) override {
    return win::Guard([number] { kit::Journal::Write(L"usage", std::to_wstring(number)); });
  }
};

}  // namespace

extern "C" HRESULT WINAPI CreateInterface(REFIID iid, void** object) {
  return win::GuardHResult([&] { return win::MakeCom<CUsageData>()->QueryInterface(iid, object); });
}
