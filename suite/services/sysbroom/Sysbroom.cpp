// Stand-in for the classic system sweeper: a child window that only says whose page it is.
#include <suite/Sysbroom.h>

#include "kit/EngineObjects.h"
#include "kit/Journal.h"
#include "kit/StandInOptions.h"
#include "win/Guard.h"

namespace {

constexpr wchar_t kTopic[] = L"classic-page";

HWND CreatePageWindow(HWND parent) {
  kit::Journal::Write(kTopic, L"Sysbroom create");
  if (kit::StandInOptions::Number(L"Sysbroom", L"NoPage", 0)) return nullptr;

  const HWND window =
      CreateWindowExW(0, L"Static", L"Sysbroom", WS_CHILD | SS_NOTIFY, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr);
  const auto loader = kit::CreateEngineObject<Isite_loader>(vistrel::kClassLoader);
  ComPtr<Isite_page> page;
  if (window && loader) {
    loader->LoadPage(kit::ThemePath(L"Host\\XML\\Sysbroom.xml").c_str(), window, 0, page.GetAddressOf());
  }
  return window;
}

}  // namespace

extern "C" void WINAPI InitSysSweeper() {
  win::Guard([] { kit::Journal::Write(kTopic, L"Sysbroom init"); });
}

extern "C" HWND WINAPI CreateSysSweeper(HWND parent) {
  return win::Guard(nullptr, [&] { return CreatePageWindow(parent); });
}
