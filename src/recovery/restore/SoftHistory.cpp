#include "recovery/restore/SoftHistory.h"

#include <algorithm>
#include <ctime>
#include <cwctype>

#include "core/env/Pakhub.h"
#include "core/env/Settings.h"
#include "core/env/ShellOpeners.h"
#include "core/env/SuitePaths.h"
#include "core/text/UrlEncoding.h"
#include "data/components/SoftRecords.h"
#include "win/Files.h"
#include "win/Format.h"

namespace tidex {
namespace {

constexpr wchar_t kWebSearchPrefix[] = L"10099";
constexpr size_t kWebSearchIdLength = 9;
constexpr wchar_t kSearchPath[] = L"/s?ie=utf-8&src=Seekra_home&q=";

}  // namespace

std::vector<std::unique_ptr<SoftHistoryRecord>> LoadSoftHistory(const CIniFile& log) {
  std::vector<std::unique_ptr<SoftHistoryRecord>> records;
  for (const std::wstring& section : log.LoadSectionNames()) {
    records.push_back(std::make_unique<SoftHistoryRecord>(SoftHistoryRecord{
        .id = section,
        .name = log.GetString(section, L"name"),
        .cleanDate = log.GetString(section, L"cleandate"),
        .url = log.GetString(section, L"url"),
        .noInstall = log.GetInt(section, L"noinstall", 0),
    }));
  }
  return records;
}

int64_t ParseCleanDate(const std::wstring& text) {
  return _wcstoi64(text.c_str(), nullptr, 10);
}

bool CompareSoftHistoryByDate(const SoftHistoryRecord& a, const SoftHistoryRecord& b) {
  return ParseCleanDate(a.cleanDate) > ParseCleanDate(b.cleanDate);
}

std::wstring FormatCleanDate(int64_t secondsSince1970) {
  const __time64_t time = secondsSince1970;
  tm local{};
  if (_localtime64_s(&local, &time) != 0) return {};
  return win::Format(L"%d年%d月%d日", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// Mends an id from the log adding switches or leaving the icon folder: only a plain one is used.
bool IsPlainSoftId(const std::wstring& id) {
  return !id.empty() && std::ranges::none_of(id, [](wchar_t c) {
    return std::iswspace(c) || std::iswcntrl(c) || c == L'"' || c == L'\'' || c == L'/' || c == L'\\';
  });
}

bool IsWebSearchSoftId(const std::wstring& id) {
  return id.size() == kWebSearchIdLength && id.starts_with(kWebSearchPrefix);
}

std::wstring MakeSoftSearchAddress(const std::wstring& host, const std::wstring& name) {
  return host.empty() ? L"" : L"http://" + host + kSearchPath + UrlEncodeText(name);
}

std::wstring GetHistoryIconPath(const std::wstring& id) {
  if (!IsPlainSoftId(id)) return {};
  const std::wstring path = GetSoftIconPath(id);
  return !path.empty() && win::FolderExists(win::ParentPath(path)) ? path : L"";
}

bool OpenSoftSource(const SoftHistoryRecord& record) {
  if (!IsPlainSoftId(record.id)) return false;
  if (IsWebSearchSoftId(record.id)) {
    return OpenUrlThroughToolbelt(MakeSoftSearchAddress(GetSettings().SearchHost(), record.name)) != FALSE;
  }
  return RunPakhubDownload(record.id);
}

}  // namespace tidex
