// The module's small persistent state: "ZelkTidexNew.ini", and "trashcleanlog.ini", which mirrors the totals for
// other modules of the suite. Any thread. Setters answer whether every write succeeded.
#pragma once

#include <windows.h>

#include <suite/Setbook.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/store/IgnoreList.h"
#include "win/Com.h"
#include "win/Sync.h"

namespace tidex {

class CCleanIniStore {
 public:
  // Both files lie below `appDataFolder`.
  explicit CCleanIniStore(std::wstring appDataFolder);

  // Both create the file's folder when it is missing. The first GetIniPath deletes a file above 5 MB.
  std::wstring GetIniPath();
  std::wstring GetTrashCleanLogPath();

  // Takes a new snapshot of the file and restarts the ignore list on it. False without Setbook.dll or the file.
  bool LoadIni();
  // Reads the snapshot, not the file: empty for a missing value, nothing when there is no reader.
  std::optional<std::wstring> GetString(const std::wstring& section, const std::wstring& key);
  bool WriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value);
  bool DeleteSection(const std::wstring& section);

  CIgnoreList& IgnoreList() { return m_ignoreList; }

  // The "last" sizes are also added to their running totals.
  bool SetLastCleanSize(int64_t size);
  bool SetAccumCleanSize(int64_t total);
  int64_t GetAccumCleanSize();
  bool SetLastCleanTime(int64_t time);

  bool SetLastCDiskCleanSize(int64_t size);
  int64_t GetLastCDiskCleanSize();
  bool SetAccumCDiskCleanSize(int64_t total);
  int64_t GetAccumCDiskCleanSize();

  // The duration of the last scan in milliseconds.
  bool SetScanTimes(int64_t milliseconds);
  int64_t GetScanTimes();
  bool SetLastScanStatus(int64_t count, int64_t size);

  // On unless the user switched the component off.
  bool GetComponentState(const std::wstring& componentId);
  bool SetComponentState(const std::wstring& componentId, bool on);

  bool IsFirstRun();
  bool SetFirstRunDone();

 private:
  std::wstring BuildCleanIniPath() const;
  void DeleteIfOversized();

  const std::wstring m_appDataFolder;
  win::CCriticalSection m_lock;  // also the ignore list's, since both use the one reader
  std::wstring m_iniPath;
  std::wstring m_trashCleanLogPath;
  ComPtr<IIniReader> m_reader;
  CIgnoreList m_ignoreList{m_lock};
};

// The store in the user's roaming application data.
CCleanIniStore& GetCleanIniStore();

}  // namespace tidex
