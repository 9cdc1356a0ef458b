#include "recovery/autoclean/MonitorNotices.h"

#include <suite/Monitor.h>

namespace tidex {
namespace {

constexpr WPARAM kAutoCleanSettings = 1;

// Mends every notice lost after a monitor restart: its window is found anew.
// Looked up again only when the monitor has gone since, as it does when it is restarted: a notice sent to its old
// window would be lost.
HWND GetMonitorWindow() {
  static HWND window = nullptr;
  if (!IsWindow(window)) window = FindWindowW(kMonitorWindowClass, nullptr);
  return window;
}

}  // namespace

void NotifyMonitorAutoCleanOn() {
  COPYDATA_AUTOCLEAN_ON record{sizeof(record), L"AutoCleanTrash"};
  COPYDATASTRUCT data{kCopyDataAutoCleanOn, sizeof(record), &record};
  if (const HWND monitor = GetMonitorWindow()) SendMessageW(monitor, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

void NotifyMonitorSettingsChanged() {
  if (const HWND monitor = GetMonitorWindow())
    PostMessageW(monitor, WM_MONITOR_SETTINGS_CHANGED, kAutoCleanSettings, 0);
}

}  // namespace tidex
