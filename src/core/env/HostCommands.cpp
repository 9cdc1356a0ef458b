/*
 * Starts the suite's main program with a function name on its command line, and sends its window
 * state records by WM_COPYDATA. NotifyMainWindow relies on the handle that GetMainWindow caches,
 * and checks it with IsWindow before each send.
 */
#include "core/env/HostCommands.h"

#include <algorithm>

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "win/Format.h"

namespace tidex {
namespace {

constexpr UINT kPageStateTimeoutMs = 500;

}  // namespace

void RunMainProgramFunction(std::wstring_view function) {
  const std::wstring parameters = win::Format(L"/funname=%s /g=%s", function, kCleanPageName);
  RunSiblingProgram(GetInstallPath(L"Tessavar.exe"), nullptr, parameters, SW_SHOWNORMAL);
}

HWND GetMainWindow() {
  static HWND window = nullptr;
  if (!window) window = FindWindowW(kMainWindowClass, nullptr);
  return window;
}

LRESULT NotifyMainWindow(PageStateKind kind, int value) {
  const HWND window = GetMainWindow();
  if (!IsWindow(window)) return 0;

  COPYDATA_PAGE_STATE state{.value = value, .kind = kind, .name = {}};
  std::ranges::copy(kCleanPageName, state.name);
  COPYDATASTRUCT data{kCopyDataPageState, sizeof(state), &state};
  // The null result pointer means that callers get the success of the send, not the window's own
  // reply. The record lives on this stack, which is enough because the call waits.
  return SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_BLOCK, kPageStateTimeoutMs,
                             nullptr);
}

}  // namespace tidex
