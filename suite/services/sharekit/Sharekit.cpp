// Stand-in for the suite's common services. Clicks and restarts only go to the journal.
#include <suite/Sharekit.h>

#include "kit/Journal.h"
#include "kit/StandInOptions.h"
#include "kit/TextBuffer.h"
#include "win/Guard.h"
#include "win/Strings.h"

namespace {

constexpr wchar_t kModule[] = L"Sharekit";

class CCommonServices : public ICommonServices {
 public:
  BOOL __stdcall GetModuleText(wchar_t* buffer, DWORD capacity) override {
    return win::Guard(false, [&] {
      return kit::CopyToBuffer(kit::StandInOptions::Text(kModule, L"ModuleText"), buffer, capacity) > 0;
    });
  }

  BOOL __stdcall IsCloudQueryAllowed() override {
    return win::Guard(FALSE, [] { return kit::StandInOptions::Number(kModule, L"AllowCloud", TRUE); });
  }

  BOOL __stdcall RestartComputer() override {
    return win::Guard([] { kit::Journal::Write(L"restart", L"computer"); });
  }
};

class CSystemQuery : public ISystemQuery {
 public:
  BOOL __stdcall IsRunningSystem(const wchar_t* name, DWORD length) override {
    return win::Guard(false, [&] {
      return name && win::EqualsNoCase({name, length}, kit::StandInOptions::Text(kModule, L"System", L"Win10"));
    });
  }
};

class CSharekit : public ISharekit {
 public:
  ICommonServices* __stdcall GetCommonServices() override { return &m_commonServices; }
  ISystemQuery* __stdcall GetSystemQuery() override { return &m_systemQuery; }

 private:
  CCommonServices m_commonServices;
  CSystemQuery m_systemQuery;
};

}  // namespace

extern "C" ISharekit* __stdcall GetSharekitInstance() {
  static CSharekit instance;
  return &instance;
}

extern "C" BOOL __stdcall CheckUpdate(const wchar_t* query) {
  return win::Guard([&] { kit::Journal::Write(L"click", win::ViewOrEmpty(query)); });
}
