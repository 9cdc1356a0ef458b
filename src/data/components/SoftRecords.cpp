#include "data/components/SoftRecords.h"

#include "core/env/SuitePaths.h"
#include "core/env/TimeConversion.h"
#include "core/store/IniFile.h"
#include "core/text/TextEditing.h"
#include "core/ui/IconCache.h"
#include "core/ui/IconFile.h"
#include "data/items/SoftProperties.h"
#include "win/Files.h"
#include "win/Format.h"
#include "win/Registry.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr int kSavedIconSize = 32;
constexpr int kFailuresTolerated = 1;

CIniFile CleanSoftIni() {
  return CIniFile(GetCleanSoftIniPath());
}

std::wstring BesideCleanLog(std::wstring_view name) {
  return win::JoinPath(win::ParentPath(GetCleanLogIniPath()), name);
}

std::optional<int64_t> ReadSuiteInstallTime() {
  for (const REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
    const auto key = win::OpenRegistryKey(
        HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tessavar", KEY_READ | view);
    FILETIME written{}, local{};
    if (key &&
        RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, &written) == ERROR_SUCCESS &&
        FileTimeToLocalFileTime(&written, &local)) {
      if (const int64_t time = FileTimeToTime64(local); time > 0) return time;
    }
  }
  return std::nullopt;
}

}  // namespace

const std::wstring& GetCleanSoftIniPath() {
  static const std::wstring path = BesideCleanLog(L"CleanSoft.ini");
  return path;
}

std::wstring GetSoftIconPath(const std::wstring& programId) {
  // Mends an engine id that names another folder, which would place the icon file outside "CleanSoft".
  if (programId.empty() || programId.find_first_of(L"\\/:") != programId.npos) return {};
  return BesideCleanLog(L"CleanSoft\\" + programId + L".ico");
}

void WriteLastScanStatus(const SoftStatistics& statistics, int64_t scanTime) {
  const std::pair<const wchar_t*, int64_t> values[] = {
      {L"lastscanbindcount", statistics.coInstalledCount},     {L"lastscanroguecount", statistics.rogueCount},
      {L"lastscanplugincount", statistics.pluginInstallCount}, {L"lastscansuggcount", statistics.suggestedCount},
      {L"lastscansuggcleansize", statistics.suggestedSize},    {L"lastscantime", scanTime},
  };
  const CIniFile file = CleanSoftIni();
  for (const auto& [key, value] : values) file.WriteString(L"laststatus", key, std::to_wstring(value));
}

std::vector<std::wstring> ReadIgnoredSoftIds() {
  return SplitText(CleanSoftIni().GetString(L"ignoresoft", L"id"), L";");
}

void SaveSoftIcon(ISoftProgram& program) {
  const std::wstring path = GetSoftIconPath(std::wstring(win::ViewOrEmpty(program.GetId())));
  if (path.empty()) return;
  CIconCache icons;  // the shared cache belongs to the UI thread
  const HICON icon = GetIconForPath(win::ViewOrEmpty(program.GetIconPath()), icons, kSavedIconSize);
  if (icon && win::CreateFolders(win::ParentPath(path))) SaveIconToFile(icon, path);
}

void LogSoftRemoval(const FoundProgram& program, int64_t time) {
  const CIniFile log(GetCleanLogIniPath());
  log.WriteString(program.id, L"name", program.name);
  log.WriteString(program.id, L"cleandate", std::to_wstring(time));
  log.WriteString(program.id, L"url", ReadSoftText(program.object.Get(), SoftProperty::Url));
  if (IsUnwantedSoftClass(program.softClass)) log.WriteNoInstall(program.id);
}

std::optional<int64_t> GetSuiteInstallTime() {
  static const std::optional<int64_t> time = ReadSuiteInstallTime();
  return time;
}

void CSoftFailureRecords::Load() {
  std::scoped_lock lock(m_lock);
  m_records.clear();
  const CIniFile file = CleanSoftIni();
  for (const std::wstring& id : file.LoadCleanFailKeys()) {
    const std::wstring value = file.GetString(CIniFile::kCleanFailSection, id);
    if (const size_t bar = value.find(L'|'); bar != value.npos)
      m_records[id] = {win::ToInt(value), value.substr(bar + 1)};
  }
}

void CSoftFailureRecords::RecordFailure(const std::wstring& programId, const std::wstring& version) {
  std::scoped_lock lock(m_lock);
  Record& record = m_records[programId];
  record = {record.count + 1, version};
  CleanSoftIni().WriteString(CIniFile::kCleanFailSection, programId, win::Format(L"%d|%s", record.count, version));
}

bool CSoftFailureRecords::Blocks(const std::wstring& programId, const std::wstring& version) {
  std::scoped_lock lock(m_lock);
  const auto record = m_records.find(programId);
  if (record == m_records.end()) return false;
  if (win::ToInt64(record->second.version) >= win::ToInt64(version)) return record->second.count > kFailuresTolerated;
  CleanSoftIni().DeleteKey(CIniFile::kCleanFailSection, programId);
  m_records.erase(record);
  return false;
}

}  // namespace tidex
