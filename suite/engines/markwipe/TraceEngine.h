// The stand-in trace engine: each application is a key of the sample (kit/TraceStore.h). Any thread.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kit/TraceStore.h"
#include "win/Sync.h"

namespace markwipe {

struct AppNumber {
  int category;
  int app;

  auto operator<=>(const AppNumber&) const = default;
};

class CTraceEngine {
 public:
  std::optional<AppNumber> FindApp(const std::wstring& id);

  std::vector<kit::TraceEntry> Scan(AppNumber app);
  void Stop() { m_stop.Set(); }
  // Removes what the last scans found. Registry leftovers are backed up first, and stay when that fails.
  bool Clean(int category, std::span<const int> apps);
  std::wstring GetEntry(AppNumber app, int index);

  std::wstring GetHolders(AppNumber app);
  void TerminateHolders(AppNumber app);

 private:
  struct App {
    std::wstring id;
    std::vector<kit::TraceEntry> found;
  };

  // Empty for an application that nobody has looked up.
  std::wstring IdOf(AppNumber app);

  win::CEvent m_stop{win::EventReset::Manual};
  win::CCriticalSection m_lock;
  std::map<AppNumber, App> m_apps;
};

}  // namespace markwipe
