#include "TraceEngine.h"

#include <suite/Markwipe.h>

#include <utility>

#include "RegistryBackup.h"
#include "kit/Gate.h"
#include "win/Registry.h"

namespace markwipe {

std::optional<AppNumber> CTraceEngine::FindApp(const std::wstring& id) {
  const auto category = win::ReadRegistryNumber(HKEY_CURRENT_USER, kit::TraceKey(id), L"Category");
  const auto app = win::ReadRegistryNumber(HKEY_CURRENT_USER, kit::TraceKey(id), L"App");
  if (!category || !app) return std::nullopt;
  const AppNumber number{static_cast<int>(*category), static_cast<int>(*app)};
  std::scoped_lock lock(m_lock);
  m_apps[number].id = id;
  return number;
}

std::vector<kit::TraceEntry> CTraceEngine::Scan(AppNumber app) {
  const std::wstring id = IdOf(app);
  if (id.empty()) return {};
  m_stop.Reset();
  const auto gate = win::ReadRegistryText(HKEY_CURRENT_USER, kit::TraceKey(id), L"ScanGate");
  if (gate && !gate->empty()) kit::CGate(*gate).Pass(m_stop.get());
  const bool stopped =
      m_stop.Wait(win::ReadRegistryNumber(HKEY_CURRENT_USER, kit::TraceKey(id), L"ScanDelayMs").value_or(0));

  std::scoped_lock lock(m_lock);
  return m_apps[app].found = stopped ? std::vector<kit::TraceEntry>() : kit::ReadTraceEntries(kit::TraceEntriesKey(id));
}

bool CTraceEngine::Clean(int category, std::span<const int> apps) {
  std::scoped_lock lock(m_lock);
  std::vector<BackedUpKey> keys;
  for (const int number : apps) {
    App& app = m_apps[{category, number}];
    if (!app.found.empty()) keys.push_back({kit::TraceEntriesKey(app.id), std::exchange(app.found, {})});
  }
  if (category == kRegistryCategory && !keys.empty() && !WriteRegistryBackup(keys)) return false;
  bool allGone = true;
  for (const BackedUpKey& key : keys) allGone &= kit::DeleteTraceEntries(key.path, key.values);
  return allGone;
}

std::wstring CTraceEngine::GetEntry(AppNumber app, int index) {
  std::scoped_lock lock(m_lock);
  const std::vector<kit::TraceEntry>& found = m_apps[app].found;
  return index >= 0 && index < std::ssize(found) ? found[index].text : std::wstring();
}

std::wstring CTraceEngine::GetHolders(AppNumber app) {
  return win::ReadRegistryText(HKEY_CURRENT_USER, kit::TraceKey(IdOf(app)), L"HeldBy").value_or(L"");
}

void CTraceEngine::TerminateHolders(AppNumber app) {
  if (!GetHolders(app).empty()) win::WriteRegistryText(HKEY_CURRENT_USER, kit::TraceKey(IdOf(app)), L"HeldBy", {});
}

std::wstring CTraceEngine::IdOf(AppNumber app) {
  std::scoped_lock lock(m_lock);
  return m_apps[app].id;
}

}  // namespace markwipe
