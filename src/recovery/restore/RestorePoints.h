// The backups that the suite's registry clean leaves behind, one scrambled registry script a file in
// "%APPDATA%\Tessavar\RegCleanBackup", and the restore of one through the registry editor. Any thread; the editor is
// started from the caller's.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tidex {

// The label of a backup's row, by calendar days before today.
enum class RestorePointGroup : WORD {
  Today = 0,
  Yesterday = 1,
  DayBeforeYesterday = 2,
  Earlier = 0xFFFF,  // also when the time could not be read, and for a date still to come
};

struct RestorePointRecord {
  std::wstring path;
  // Creation in local time; all 0 when it could not be read.
  WORD year = 0, month = 0, day = 0;
  WORD hour = 0, minute = 0, second = 0;
  uint64_t size = 0;
  // For sorting; not valid when the time could not be read.
  std::optional<DATE> created;
  RestorePointGroup group = RestorePointGroup::Earlier;
};

RestorePointGroup GroupByCalendarDay(const SYSTEMTIME& created, const SYSTEMTIME& now);

// Fills the record's times and group from its file's creation time. False, leaving them as they were, when the file's
// attributes or its time cannot be read.
bool ReadBackupTime(RestorePointRecord& record, const SYSTEMTIME& now);

// Newest first; a backup without a time goes after every dated one.
bool CompareRestorePointsByTime(const RestorePointRecord& a, const RestorePointRecord& b);

// The picture of the group's label in the page's resources; empty for none.
const wchar_t* GetRestorePointGroupImage(RestorePointGroup group);

// Ends in a backslash.
std::wstring GetRegistryBackupFolder();

// The "*.reg" files of the folder, sorted newest first; folders are passed over.
std::vector<std::unique_ptr<RestorePointRecord>> ListRestorePoints(const std::wstring& folder);

// Unscrambles the backup into a plain script at `output`, replacing an earlier one even when it is read-only. False
// when the backup cannot be read whole or the script cannot be written whole; an earlier script is then gone too.
bool WriteRestoreScript(const std::wstring& backupPath, const std::wstring& output, BYTE seed);

// "%APPDATA%\tessavar\RegCleantabbackup\regtab.reg", the script that the registry editor is given.
std::wstring GetRestoreScriptPath();

// Writes the backup's script and hands it to the registry editor, which asks the user and imports it; the editor is
// not waited for. False, with nothing started, when the script could not be written; false too when the editor does not
// start.
bool ViewRegistryBackup(const std::wstring& backupPath);

}  // namespace tidex
