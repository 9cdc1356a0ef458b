// Telling the suite's real-time monitor about the automatic clean. Nothing happens while it does not run. UI thread.
#pragma once

namespace tidex {

// Waits until the monitor has taken the notice.
void NotifyMonitorAutoCleanOn();
void NotifyMonitorSettingsChanged();

}  // namespace tidex
