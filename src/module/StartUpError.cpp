#include "module/StartUpError.h"

#include <string_view>

#include "core/env/Settings.h"
#include "core/env/ShellOpeners.h"
#include "core/ui/SiteEngine.h"
#include "resource.h"
#include "win/Format.h"
#include "win/Guard.h"
#include "win/Module.h"

namespace tidex {
namespace {

std::wstring_view LoadResourceString(UINT id) {
  // With no room given, the call answers a pointer into the resource itself.
  const wchar_t* text = L"";
  const int length = LoadStringW(win::ResourceModule(), id, reinterpret_cast<wchar_t*>(&text), 0);
  return {text, static_cast<size_t>(length)};
}

}  // namespace

void FailStartUp(HWND hostWindow, StartUpError error) {
  win::Guard([&] {
    const std::wstring text = win::Format(L"%s错误码: %d", LoadResourceString(IDS_INSTALL_DAMAGED), error);
    ShowProxyMessageBox(hostWindow, text, kSuiteCaption, MB_ICONERROR);
    OpenUrlThroughToolbelt(GetSettings().HomePageUrl());
  });
  TerminateProcess(GetCurrentProcess(), 0);
}

}  // namespace tidex
