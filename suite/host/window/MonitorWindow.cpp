#include "host/window/MonitorWindow.h"

#include <suite/Monitor.h>

#include "kit/Journal.h"
#include "win/Format.h"
#include "win/Strings.h"

namespace host {
namespace {

constexpr wchar_t kTopic[] = L"monitor";

bool OnCopyData(const COPYDATASTRUCT& data) {
  if (data.dwData != kCopyDataAutoCleanOn || data.cbData != sizeof(COPYDATA_AUTOCLEAN_ON)) return false;
  const auto& record = *static_cast<const COPYDATA_AUTOCLEAN_ON*>(data.lpData);
  if (record.size != sizeof(record)) return false;

  // The whole field is read, so that anything left behind the name shows.
  const std::wstring_view field(record.name, std::size(record.name));
  kit::Journal::Write(kTopic, win::Format(L"load %s", win::Trim(field, std::wstring_view(L"\0", 1))));
  return true;
}

}  // namespace

CMonitorWindow::CMonitorWindow() {
  Create({.className = kMonitorWindowClass});
}

win::MessageResult CMonitorWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COPYDATA) return OnCopyData(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
  if (message != WM_MONITOR_SETTINGS_CHANGED) return std::nullopt;
  kit::Journal::Write(kTopic, win::Format(L"settings-changed %d", wParam));
  return 0;
}

}  // namespace host
