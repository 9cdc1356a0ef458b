#include "recovery/quarantine/QuarItems.h"

#include <bit>
#include <cstdlib>
#include <cwchar>

#include "win/Format.h"

namespace tidex {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kSecondsTo1970 = 11'644'473'600;
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int kRecordTextCapacity = 260;

constexpr wchar_t kPluginTypeName[] = L"清理插件";

int64_t ToUnixSeconds(int64_t fileTime) {
  return fileTime / kTicksPerSecond - kSecondsTo1970;
}

int64_t ToFileTime(const SYSTEMTIME& time) {
  FILETIME converted{};
  return SystemTimeToFileTime(&time, &converted) ? std::bit_cast<int64_t>(converted) : 0;
}

SYSTEMTIME ToSystemTime(int64_t fileTime) {
  SYSTEMTIME time{};
  const auto converted = std::bit_cast<FILETIME>(fileTime);
  FileTimeToSystemTime(&converted, &time);
  return time;
}

int AgeFromNow(int64_t time) {
  SYSTEMTIME today;
  GetLocalTime(&today);
  return ComputeAgeDays(time, today);
}

int64_t ReadEntryTime(IQuarantEntry* entry) {
  ComPtr<IQuarantEntryInfo> info;
  int64_t time = 0;
  if (entry && entry->GetInfo(info.GetAddressOf()) == S_OK && info) info->GetTime(&time);
  return time;
}

std::wstring FromVariantText(const VARIANT& value) {
  _variant_t text;
  if (FAILED(VariantChangeType(&text, const_cast<VARIANT*>(&value), 0, VT_BSTR))) return {};
  return win::FromBstr(text.bstrVal);
}

}  // namespace

int ComputeAgeDays(int64_t itemTime, const SYSTEMTIME& today) {
  SYSTEMTIME midnight{.wYear = today.wYear, .wMonth = today.wMonth, .wDay = today.wDay};
  const int64_t reference = ToUnixSeconds(ToFileTime(midnight)) + kSecondsPerDay;
  const int64_t difference = reference - ToUnixSeconds(itemTime);
  const int64_t whole = std::llabs(difference) / kSecondsPerDay;
  return static_cast<int>(whole + (difference % kSecondsPerDay != 0 ? 1 : 0));
}

// CUnionQuarantItem

CUnionQuarantItem::CUnionQuarantItem(QuarantClient& client, IQuarantEntry* entry)
    : CUnionQuarantItem(client, entry, ReadEntryTime(entry)) {}

CUnionQuarantItem::CUnionQuarantItem(QuarantClient& client, IQuarantEntry* entry, int64_t time)
    : IQuarItemObj(AgeFromNow(time)), m_client(client), m_entry(entry) {}

HRESULT CUnionQuarantItem::CRestoreCallBack::OnStep(LONG, HRESULT outcome) {
  return SUCCEEDED(outcome) || outcome == kQuarantRestoreNeedsReboot ? S_OK : E_ABORT;
}

ComPtr<IQuarantEntryInfo> CUnionQuarantItem::GetInfo() const {
  ComPtr<IQuarantEntryInfo> info;
  if (!m_entry || m_entry->GetInfo(info.GetAddressOf()) != S_OK) return nullptr;
  return info;
}

std::wstring CUnionQuarantItem::ReadText(HRESULT (STDMETHODCALLTYPE IQuarantEntryInfo::*read)(BSTR*)) const {
  const ComPtr<IQuarantEntryInfo> info = GetInfo();
  if (!info) return {};
  BSTR text = nullptr;
  (info.Get()->*read)(&text);
  return win::TakeBstr(text);
}

LONG CUnionQuarantItem::ReadNumber(HRESULT (STDMETHODCALLTYPE IQuarantEntryInfo::*read)(LONG*)) const {
  const ComPtr<IQuarantEntryInfo> info = GetInfo();
  LONG number = 0;
  if (info) (info.Get()->*read)(&number);
  return number;
}

int CUnionQuarantItem::GetState() const {
  return ReadNumber(&IQuarantEntryInfo::GetState);
}

std::wstring CUnionQuarantItem::GetTypeName() const {
  return kPluginTypeName;
}

int64_t CUnionQuarantItem::GetTime() const {
  return ReadEntryTime(m_entry.Get());
}

BOOL CUnionQuarantItem::IsListed() const {
  return ReadNumber(&IQuarantEntryInfo::IsListed);
}

std::wstring CUnionQuarantItem::GetTimeText() const {
  const SYSTEMTIME time = ToSystemTime(GetTime());
  return win::Format(L"%d-%02d-%02d %02d:%02d:%02d", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
                     time.wSecond);
}

std::vector<ComPtr<IQuarantFile>> CUnionQuarantItem::GetFiles() const {
  std::vector<ComPtr<IQuarantFile>> files;
  const LONG count = m_entry ? m_entry->GetFileCount() : 0;
  for (LONG index = 0; index < count; ++index) {
    ComPtr<IUnknown> file;
    if (m_entry->GetFile(index, file.GetAddressOf()) != S_OK) file.Reset();
    files.push_back(win::QueryAs<IQuarantFile>(file.Get()));
  }
  return files;
}

uint64_t CUnionQuarantItem::GetSize() const {
  uint64_t total = 0;
  for (const ComPtr<IQuarantFile>& file : GetFiles()) {
    uint64_t size = 0;
    if (file && SUCCEEDED(file->GetInfo(nullptr, &size, nullptr))) total += size;
  }
  return total;
}

BOOL CUnionQuarantItem::AreAllFiles() const {
  const std::vector<ComPtr<IQuarantFile>> files = GetFiles();
  return !files.empty() && std::ranges::all_of(files, [](const ComPtr<IQuarantFile>& file) { return file != nullptr; });
}

std::wstring CUnionQuarantItem::GetPath() const {
  for (const ComPtr<IQuarantFile>& file : GetFiles()) {
    BSTR path = nullptr;
    if (!file || FAILED(file->GetInfo(&path, nullptr, nullptr))) continue;
    if (std::wstring text = win::TakeBstr(path); !text.empty()) return text;
  }
  return GetPathText();
}

BOOL CUnionQuarantItem::SetRestoreFolder(const std::wstring& folder) {
  const std::vector<ComPtr<IQuarantFile>> files = GetFiles();
  if (files.empty()) return FALSE;
  const bool folderEndsInSeparator = !folder.empty() && (folder.back() == L'\\' || folder.back() == L'/');
  for (const ComPtr<IQuarantFile>& file : files) {
    BSTR path = nullptr;
    if (!file || FAILED(file->GetInfo(&path, nullptr, nullptr))) return FALSE;
    const std::wstring text = win::TakeBstr(path);
    const size_t separator = text.find_last_of(L"\\/");
    if (text.empty() || separator == std::wstring::npos) return FALSE;
    const std::wstring tail = text.substr(folderEndsInSeparator ? separator + 1 : separator);
    const _bstr_t target(win::Format(L"%s%s", folder, tail).c_str());
    file->SetTargetPath(target);
  }
  return TRUE;
}

BOOL CUnionQuarantItem::Delete(uint64_t* size) {
  const uint64_t measured = GetSize();
  IQuarantManager* const manager = m_client.GetManager();
  if (!manager || FAILED(manager->Delete(m_entry.Get()))) return FALSE;
  if (size) *size = measured;
  return TRUE;
}

BOOL CUnionQuarantItem::Restore(uint64_t* size, BOOL* rebootNeeded) {
  const uint64_t measured = GetSize();
  IQuarantManager* const manager = m_client.GetManager();
  if (!manager) return FALSE;
  const HRESULT outcome = manager->Restore(m_entry.Get(), &m_restoreCallBack);
  if (FAILED(outcome) && outcome != kQuarantRestoreNeedsReboot) return FALSE;
  if (size) *size = measured;
  if (rebootNeeded && outcome == kQuarantRestoreNeedsReboot) *rebootNeeded = TRUE;
  return TRUE;
}

BOOL CUnionQuarantItem::GetFileInfo(int index, std::wstring* path, std::wstring* text) const {
  if (text) text->clear();
  if (!m_entry || index < 0 || index >= m_entry->GetFileCount()) return FALSE;
  ComPtr<IUnknown> object;
  if (m_entry->GetFile(index, object.GetAddressOf()) != S_OK) return FALSE;
  const ComPtr<IQuarantFile> file = win::QueryAs<IQuarantFile>(object.Get());
  BSTR filePath = nullptr;
  if (!file || FAILED(file->GetInfo(&filePath, nullptr, nullptr))) return FALSE;
  std::wstring found = win::TakeBstr(filePath);
  if (found.empty()) return FALSE;
  if (path) *path = std::move(found);
  BSTR fileText = nullptr;
  file->GetText(&fileText);
  const std::wstring description = win::TakeBstr(fileText);
  if (text) *text = description;
  return TRUE;
}

BOOL CUnionQuarantItem::GetAttributes(int* value, std::wstring* text) const {
  const ComPtr<IQuarantEntryInfo> info = GetInfo();
  if (!info) return FALSE;
  _variant_t style;
  _variant_t question;
  if (info->GetProperty(kQuarantPropertyQuestionStyle, &style) != S_OK ||
      info->GetProperty(kQuarantPropertyQuestionText, &question) != S_OK) {
    return FALSE;
  }
  _variant_t number;
  const int styleValue = SUCCEEDED(VariantChangeType(&number, &style, 0, VT_I4)) ? number.lVal : 0;
  if (value) *value = styleValue;
  if (styleValue == 0) return FALSE;
  const std::wstring questionText = FromVariantText(question);
  if (text) *text = questionText;
  return !questionText.empty();
}

BOOL CUnionQuarantItem::IsPathAbsolute() const {
  if (GetFileInfo(0, nullptr, nullptr)) return TRUE;
  const std::wstring text = GetPathText().substr(0, MAX_PATH - 1);
  return !text.empty() && (text[0] == L'\\' || text[0] == L'/' || (text.size() > 1 && text[1] == L':'));
}

// CPluginSysRepairItem

CPluginSysRepairItem::CPluginSysRepairItem(PluginHistoryClient& client, IPluginHistoryRecord* record)
    : CPluginSysRepairItem(client, record, ReadTime(record)) {}

CPluginSysRepairItem::CPluginSysRepairItem(PluginHistoryClient& client, IPluginHistoryRecord* record, int64_t time)
    : IQuarItemObj(AgeFromNow(time)), m_client(client), m_record(record), m_time(time) {}

CPluginSysRepairItem::~CPluginSysRepairItem() {
  m_record->Release();
}

int64_t CPluginSysRepairItem::ReadTime(IPluginHistoryRecord* record) {
  SYSTEMTIME time{};
  return record->GetTime(&time) ? ToFileTime(time) : 0;
}

std::wstring CPluginSysRepairItem::ReadValue(const wchar_t* name) const {
  wchar_t text[kRecordTextCapacity + 1] = {};
  m_record->GetValue(name, text, kRecordTextCapacity);
  return text;
}

std::wstring CPluginSysRepairItem::GetTypeName() const {
  return kPluginTypeName;
}

int64_t CPluginSysRepairItem::GetTime() const {
  return m_time;
}

std::wstring CPluginSysRepairItem::GetTimeText() const {
  const SYSTEMTIME time = ToSystemTime(m_time);
  return win::Format(L"%02d-%02d-%02d %02d:%02d:%02d", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
                     time.wSecond);
}

int64_t CPluginSysRepairItem::GetId() const {
  return _wcstoi64(ReadValue(L"Id").c_str(), nullptr, 10);
}

BOOL CPluginSysRepairItem::Delete(uint64_t*) {
  IAntiPluginHistory3* const history = m_client.GetHistory();
  return history ? history->Delete(GetId()) : FALSE;
}

BOOL CPluginSysRepairItem::Restore(uint64_t*, BOOL*) {
  IAntiPluginHistory3* const history = m_client.GetHistory();
  return history ? history->Restore(GetId(), 0) : FALSE;
}

}  // namespace tidex
