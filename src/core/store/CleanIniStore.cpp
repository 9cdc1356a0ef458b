#include "core/store/CleanIniStore.h"

#include <ctime>
#include <utility>

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "core/env/WowOsInfo.h"
#include "win/Files.h"
#include "win/Profile.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr uint64_t kLargestIniSize = 5 * 1024 * 1024;
constexpr DWORD kValueCapacity = 1024;

struct IniKey {
  const wchar_t* section;
  const wchar_t* name;
};

// In the clean INI file.
constexpr IniKey kLastCleanSize{L"cleanrst", L"lastcleansize"};
constexpr IniKey kAccumCleanSize{L"cleanrst", L"accumcleansize"};
constexpr IniKey kLastCleanTime{L"cleanrst", L"lastcleantime"};
constexpr IniKey kLastCDiskCleanSize{L"cleanrst", L"lastcdiskcleansize"};
constexpr IniKey kAccumCDiskCleanSize{L"cleanrst", L"accumcdiskcleansize"};
constexpr IniKey kScanTimes{L"laststatus", L"scantimes"};
constexpr IniKey kFirstRun{L"tidex", L"firstrun"};
constexpr wchar_t kComponentStateSection[] = L"componentstate";

// In the trash-clean log.
constexpr IniKey kLogLastCleanSize{L"data", L"lastcleansize"};
constexpr IniKey kLogTotalSize{L"data", L"totalsize"};
constexpr IniKey kLogLastCleanTime{L"data", L"lasttimeclean"};
constexpr IniKey kLogLastScanCount{L"laststatus", L"lastscantotalcount"};
constexpr IniKey kLogLastScanSize{L"laststatus", L"lastscantotalsize"};
constexpr IniKey kLogLastScanTime{L"laststatus", L"lastscantime"};

std::wstring Read(const std::wstring& path, const IniKey& key) {
  return win::ReadProfileText(path, key.section, key.name);
}

bool Write(const std::wstring& path, const IniKey& key, int64_t number) {
  return win::WriteProfileText(path, key.section, key.name, std::to_wstring(number));
}

std::wstring PathInCreatedFolder(const std::wstring& folder, const wchar_t* fileName) {
  win::CreateFolders(folder);
  return win::JoinPath(folder, fileName);
}

}  // namespace

// Below, writes are joined with `&` so that one that fails does not keep the others from being tried.

CCleanIniStore::CCleanIniStore(std::wstring appDataFolder) : m_appDataFolder(std::move(appDataFolder)) {}

std::wstring CCleanIniStore::GetIniPath() {
  const std::scoped_lock lock(m_lock);
  const bool isFirstUse = m_iniPath.empty();
  if (isFirstUse || !win::FileExists(m_iniPath)) m_iniPath = BuildCleanIniPath();
  if (isFirstUse) DeleteIfOversized();
  return m_iniPath;
}

std::wstring CCleanIniStore::GetTrashCleanLogPath() {
  const std::scoped_lock lock(m_lock);
  if (m_trashCleanLogPath.empty() || !win::FileExists(m_trashCleanLogPath)) {
    m_trashCleanLogPath = PathInCreatedFolder(win::JoinPath(m_appDataFolder, L"tessavar"), L"trashcleanlog.ini");
  }
  return m_trashCleanLogPath;
}

// Mends a profile path holding "\themes\" that counted as existing: the folder is made whatever the path.
std::wstring CCleanIniStore::BuildCleanIniPath() const {
  return PathInCreatedFolder(win::JoinPath(m_appDataFolder, L"tessavar\\Clean\\Tidex"), L"ZelkTidexNew.ini");
}

void CCleanIniStore::DeleteIfOversized() {
  if (GetFileSizeNoRedirect(m_iniPath) > kLargestIniSize) DeleteFileW(m_iniPath.c_str());
}

bool CCleanIniStore::LoadIni() {
  const std::scoped_lock lock(m_lock);
  if (!m_reader) {
    const SetbookCreateObjectFn createObject = LoadSetbook();
    ComPtr<IIniReader> reader;
    if (!createObject || FAILED(createObject(IID_PPV_ARGS(reader.GetAddressOf()))) || !reader) return false;
    m_reader = reader;
  }
  m_reader->Clear();
  const std::wstring path = GetIniPath();
  if (!win::FileExists(path)) return false;
  const bool loaded = SUCCEEDED(m_reader->Load(path.c_str()));
  m_ignoreList.Reset(m_reader.Get());
  return loaded;
}

std::optional<std::wstring> CCleanIniStore::GetString(const std::wstring& section, const std::wstring& key) {
  const std::scoped_lock lock(m_lock);
  if (!m_reader) return std::nullopt;
  wchar_t value[kValueCapacity] = {};
  m_reader->ReadText(section.c_str(), key.c_str(), L"", value, kValueCapacity);
  return value;
}

bool CCleanIniStore::WriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
  const std::scoped_lock lock(m_lock);
  return win::WriteProfileText(GetIniPath(), section, key, value);
}

bool CCleanIniStore::DeleteSection(const std::wstring& section) {
  const std::scoped_lock lock(m_lock);
  return WritePrivateProfileStringW(section.c_str(), nullptr, nullptr, GetIniPath().c_str());
}

bool CCleanIniStore::SetLastCleanSize(int64_t size) {
  const std::scoped_lock lock(m_lock);
  return Write(GetIniPath(), kLastCleanSize, size) & Write(GetTrashCleanLogPath(), kLogLastCleanSize, size) &
         SetAccumCleanSize(GetAccumCleanSize() + size);
}

bool CCleanIniStore::SetAccumCleanSize(int64_t total) {
  const std::scoped_lock lock(m_lock);
  return Write(GetIniPath(), kAccumCleanSize, total) & Write(GetTrashCleanLogPath(), kLogTotalSize, total);
}

int64_t CCleanIniStore::GetAccumCleanSize() {
  const std::wstring total = Read(GetIniPath(), kAccumCleanSize);
  return win::ToInt64(total.empty() ? Read(GetTrashCleanLogPath(), kLogTotalSize) : total);
}

bool CCleanIniStore::SetLastCleanTime(int64_t time) {
  const std::scoped_lock lock(m_lock);
  return Write(GetIniPath(), kLastCleanTime, time) & Write(GetTrashCleanLogPath(), kLogLastCleanTime, time);
}

bool CCleanIniStore::SetLastCDiskCleanSize(int64_t size) {
  const std::scoped_lock lock(m_lock);
  return Write(GetIniPath(), kLastCDiskCleanSize, size) & SetAccumCDiskCleanSize(GetAccumCDiskCleanSize() + size);
}

int64_t CCleanIniStore::GetLastCDiskCleanSize() {
  return win::ToInt64(Read(GetIniPath(), kLastCDiskCleanSize));
}

bool CCleanIniStore::SetAccumCDiskCleanSize(int64_t total) {
  const std::scoped_lock lock(m_lock);
  return Write(GetIniPath(), kAccumCDiskCleanSize, total);
}

int64_t CCleanIniStore::GetAccumCDiskCleanSize() {
  return win::ToInt64(Read(GetIniPath(), kAccumCDiskCleanSize));
}

bool CCleanIniStore::SetScanTimes(int64_t milliseconds) {
  const std::scoped_lock lock(m_lock);
  return Write(GetIniPath(), kScanTimes, milliseconds);
}

int64_t CCleanIniStore::GetScanTimes() {
  return win::ToInt64(Read(GetIniPath(), kScanTimes));
}

bool CCleanIniStore::SetLastScanStatus(int64_t count, int64_t size) {
  const std::wstring log = GetTrashCleanLogPath();
  bool written = Write(log, kLogLastScanCount, count);
  written &= Write(log, kLogLastScanSize, size);
  written &= Write(log, kLogLastScanTime, _time64(nullptr));
  return written;
}

bool CCleanIniStore::GetComponentState(const std::wstring& componentId) {
  return win::ReadProfileText(GetIniPath(), kComponentStateSection, componentId) != L"0";
}

bool CCleanIniStore::SetComponentState(const std::wstring& componentId, bool on) {
  return WriteString(kComponentStateSection, componentId, on ? L"1" : L"0");
}

bool CCleanIniStore::IsFirstRun() {
  const std::wstring value = Read(GetIniPath(), kFirstRun);
  return value.empty() || win::EqualsNoCase(value, L"true");
}

bool CCleanIniStore::SetFirstRunDone() {
  return WriteString(kFirstRun.section, kFirstRun.name, L"false");
}

CCleanIniStore& GetCleanIniStore() {
  static CCleanIniStore store(GetAppDataDir());
  return store;
}

}  // namespace tidex
