// Stands in for the login manager: it journals the request for a login window and shows none.
#include <suite/Gatepass.h>

#include "kit/Journal.h"
#include "win/Format.h"
#include "win/Guard.h"

namespace {

class CLoginMgr final : public IZelkLoginMgr {
  BOOL STDMETHODCALLTYPE ShowLoginWindow(const wchar_t* caller, HWND, int mode, int) override {
    return win::Guard([&] { kit::Journal::Write(L"login", win::Format(L"show %s %d", caller, mode)); });
  }

  BOOL STDMETHODCALLTYPE SetResultWindow(const wchar_t* product, int clientId, const wchar_t* windowClass, int,
                                         int) override {
    return win::Guard(
        [&] { kit::Journal::Write(L"login", win::Format(L"result %s %d %s", product, clientId, windowClass)); });
  }
};

CLoginMgr g_manager;

}  // namespace

extern "C" IZelkLoginMgr* __stdcall CreateZelkLoginMgr(int, int) {
  return &g_manager;
}
