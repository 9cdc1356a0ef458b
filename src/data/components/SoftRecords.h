// What is kept about programs between runs: "CleanSoft.ini", the removal log "CleanLog.ini" and the icons beside it.
// Any thread. Other modules of the suite read these files too; a write that fails is not reported.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/components/SoftClassification.h"
#include "win/Sync.h"

namespace tidex {

const std::wstring& GetCleanSoftIniPath();
// Where the icon of a removed program lies; empty for an id that is no plain file name.
std::wstring GetSoftIconPath(const std::wstring& programId);

void WriteLastScanStatus(const SoftStatistics& statistics, int64_t scanTime);
// The programs that the user keeps, as other modules of the suite have noted them.
std::vector<std::wstring> ReadIgnoredSoftIds();

// For the uninstall history: the icon is taken before the removal, the log is written after it.
void SaveSoftIcon(ISoftProgram& program);
void LogSoftRemoval(const FoundProgram& program, int64_t time);

// Seconds since 1970; read once.
std::optional<int64_t> GetSuiteInstallTime();

// The programs whose removal failed. One that failed twice is not offered again until a newer version is found.
class CSoftFailureRecords {
 public:
  void Load();
  void RecordFailure(const std::wstring& programId, const std::wstring& version);
  // Also drops the record of an older version.
  bool Blocks(const std::wstring& programId, const std::wstring& version);

 private:
  struct Record {
    int count = 0;
    std::wstring version;
  };

  win::CCriticalSection m_lock;
  std::map<std::wstring, Record> m_records;
};

}  // namespace tidex
