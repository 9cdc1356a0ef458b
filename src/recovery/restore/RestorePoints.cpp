#include "recovery/restore/RestorePoints.h"

#include <oleauto.h>
#include <shellapi.h>
#include <suite/Markwipe.h>

#include <algorithm>

#include "core/env/WowOsInfo.h"
#include "core/store/EncodeTextFile.h"
#include "win/Files.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr int64_t kFileTimeUnitsPerDay = 864'000'000'000;

// Mends a date days ahead read as yesterday: days since 1601 of the date alone; nothing for a date that is none.
std::optional<int64_t> DayNumber(const SYSTEMTIME& time) {
  const SYSTEMTIME date{.wYear = time.wYear, .wMonth = time.wMonth, .wDay = time.wDay};
  FILETIME file{};
  if (!SystemTimeToFileTime(&date, &file)) return std::nullopt;
  return static_cast<int64_t>((static_cast<uint64_t>(file.dwHighDateTime) << 32) | file.dwLowDateTime) /
         kFileTimeUnitsPerDay;
}

// Clears the read-only mark an earlier restore or another program may have left. True when the file is gone.
bool DeleteEvenIfReadOnly(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  if (attributes & FILE_ATTRIBUTE_READONLY) SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  return DeleteFileW(path.c_str()) || !win::PathExists(path);
}

bool StartRegistryEditor(const std::wstring& script) {
  const std::wstring editor = win::ExpandEnvironment(L"%systemroot%") + L"\\regedit.exe";
  const std::wstring parameters = L'"' + script + L'"';
  SHELLEXECUTEINFOW start{.cbSize = sizeof(start),
                          .fMask = SEE_MASK_FLAG_NO_UI,
                          .lpFile = editor.c_str(),
                          .lpParameters = parameters.c_str(),
                          .nShow = SW_SHOW};
  const CScopedFsRedirectionOff redirectionOff;  // the system's own editor, not the 32-bit one
  return ShellExecuteExW(&start) != FALSE;
}

}  // namespace

RestorePointGroup GroupByCalendarDay(const SYSTEMTIME& created, const SYSTEMTIME& now) {
  const auto createdDay = DayNumber(created);
  const auto today = DayNumber(now);
  if (!createdDay || !today) return RestorePointGroup::Earlier;
  switch (*today - *createdDay) {
    case 0:
      return RestorePointGroup::Today;
    case 1:
      return RestorePointGroup::Yesterday;
    case 2:
      return RestorePointGroup::DayBeforeYesterday;
    default:
      return RestorePointGroup::Earlier;
  }
}

bool ReadBackupTime(RestorePointRecord& record, const SYSTEMTIME& now) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  FILETIME local{};
  SYSTEMTIME created{};
  if (!GetFileAttributesExW(record.path.c_str(), GetFileExInfoStandard, &data) ||
      !FileTimeToLocalFileTime(&data.ftCreationTime, &local) || !FileTimeToSystemTime(&local, &created)) {
    return false;
  }
  record.year = created.wYear;
  record.month = created.wMonth;
  record.day = created.wDay;
  record.hour = created.wHour;
  record.minute = created.wMinute;
  record.second = created.wSecond;
  DATE date = 0;
  record.created = SystemTimeToVariantTime(&created, &date) ? std::optional(date) : std::nullopt;
  record.group = GroupByCalendarDay(created, now);
  return true;
}

bool CompareRestorePointsByTime(const RestorePointRecord& a, const RestorePointRecord& b) {
  // Mends an order that was not strict: an undated backup goes last.
  if (!a.created || !b.created) return a.created.has_value() && !b.created.has_value();
  return *a.created > *b.created;
}

const wchar_t* GetRestorePointGroupImage(RestorePointGroup group) {
  switch (group) {
    case RestorePointGroup::Today:
      return L"IDI_ITEM_TODAY";
    case RestorePointGroup::Yesterday:
      return L"IDI_ITEM_YESTERDAY";
    case RestorePointGroup::DayBeforeYesterday:
      return L"IDI_ITEM_BEFOREYESTERDAY";
    default:
      return L"";
  }
}

std::wstring GetRegistryBackupFolder() {
  return win::JoinPath(win::GetEnvironmentText(L"APPDATA"), L"Tessavar\\RegCleanBackup\\");
}

std::vector<std::unique_ptr<RestorePointRecord>> ListRestorePoints(const std::wstring& folder) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  std::vector<std::unique_ptr<RestorePointRecord>> records;
  for (const WIN32_FIND_DATAW& found : win::FindFiles(win::JoinPath(folder, L"*.reg"))) {
    // Mends listing files that match only by a short name, such as "X~1.REG" for "x.register".
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !win::EndsWithNoCase(found.cFileName, L".reg")) continue;
    auto record = std::make_unique<RestorePointRecord>();
    record->path = win::JoinPath(folder, found.cFileName);
    record->size = (static_cast<uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    ReadBackupTime(*record, now);
    records.push_back(std::move(record));
  }
  std::ranges::sort(records, [](const auto& a, const auto& b) { return CompareRestorePointsByTime(*a, *b); });
  return records;
}

bool WriteRestoreScript(const std::wstring& backupPath, const std::wstring& output, BYTE seed) {
  // Mends importing an earlier backup: the editor starts only once this one was read and written whole.
  if (!win::CreateFolders(win::ParentPath(output)) || !DeleteEvenIfReadOnly(output)) return false;
  std::optional<std::string> script = win::ReadWholeFile(backupPath);
  if (!script || script->empty()) return false;
  util::CEncodeXmlFile::DecodeBytes({reinterpret_cast<BYTE*>(script->data()), script->size()}, seed);
  if (win::WriteWholeFile(output, *script)) return true;
  DeleteFileW(output.c_str());
  return false;
}

std::wstring GetRestoreScriptPath() {
  return win::JoinPath(win::GetEnvironmentText(L"APPDATA"), L"tessavar\\RegCleantabbackup\\regtab.reg");
}

bool ViewRegistryBackup(const std::wstring& backupPath) {
  const std::wstring script = GetRestoreScriptPath();
  return WriteRestoreScript(backupPath, script, markwipe::kRegistryBackupSeed) && StartRegistryEditor(script);
}

}  // namespace tidex
