/*
 * Writes traces, registry leftovers and cookies as values below the sample's registry key.
 * AddTrace stores the settings of one application in its key and the findings in a sub-key;
 * AddSearchCookies keeps a list for each domain, and both write through WriteEntries. The counting
 * functions read the same keys back through the trace store. The next free application number is
 * kept in the registry as well, so it carries on from one process to the next until the sample key
 * is deleted.
 */
#include "sample/Traces.h"

#include "kit/TraceStore.h"
#include "sample/Writing.h"
#include "win/Format.h"
#include "win/Registry.h"

namespace sample {
namespace {

// Applies to the traces of LayOutTraces; AddTrace itself takes the delay it is given.
constexpr int kShippedScanDelayMs = 30;

// Values are named by position, from 00000. A second list for the same key therefore overwrites
// from the start: two entries written after five leave 00002 to 00004 as they were. An empty list
// writes nothing.
void WriteEntries(const std::wstring& key, const std::vector<std::wstring>& entries) {
  for (size_t index = 0; index < entries.size(); ++index) {
    Require(win::WriteRegistryText(HKEY_CURRENT_USER, key, win::Format(L"%05d", index), entries[index]));
  }
}

// Answers the stored number and stores the one after it: with nothing stored yet, 100 is answered
// and 101 kept. Numbers below 100 do not come from here.
int TakeAppNumber() {
  constexpr DWORD kFirstAutomaticNumber = 100;
  const DWORD number =
      win::ReadRegistryNumber(HKEY_CURRENT_USER, kit::TracesKey(), L"NextApp").value_or(kFirstAutomaticNumber);
  Require(win::WriteRegistryNumber(HKEY_CURRENT_USER, kit::TracesKey(), L"NextApp", number + 1));
  return static_cast<int>(number);
}

}  // namespace

void AddTrace(const Trace& trace) {
  const std::wstring key = kit::TraceKey(trace.id);
  // A number is taken from the counter only when the trace brings none of its own.
  const std::pair<const wchar_t*, int> numbers[] = {{L"Category", static_cast<int>(trace.category)},
                                                    {L"App", trace.app ? *trace.app : TakeAppNumber()},
                                                    {L"Absent", trace.absent},
                                                    {L"ScanDelayMs", trace.scanDelayMs}};
  for (const auto& [name, number] : numbers) Require(win::WriteRegistryNumber(HKEY_CURRENT_USER, key, name, number));
  Require(win::WriteRegistryText(HKEY_CURRENT_USER, key, L"HeldBy", trace.heldBy));
  Require(win::WriteRegistryText(HKEY_CURRENT_USER, key, L"ScanGate", trace.scanGate));
  // The entries need a key of their own: ReadTraceEntries takes every text value for a finding,
  // and would count HeldBy and ScanGate among them.
  WriteEntries(kit::TraceEntriesKey(trace.id), trace.entries);
}

// Gives 0 for an id that was never added, as a key that cannot be opened reads as an empty list.
int CountTraceEntries(const std::wstring& id) {
  return static_cast<int>(kit::ReadTraceEntries(kit::TraceEntriesKey(id)).size());
}

void MakeTraceEngineRefuse() {
  // Stays in force until sample::Clear deletes the whole key.
  Require(win::WriteRegistryNumber(HKEY_CURRENT_USER, kit::TracesKey(), L"Refuse", TRUE));
}

void AddSearchCookies(const std::wstring& domain, const std::vector<std::wstring>& cookies) {
  WriteEntries(kit::SearchCookiesKey(domain), cookies);
}

int CountSearchCookies(const std::wstring& domain) {
  return static_cast<int>(kit::ReadTraceEntries(kit::SearchCookiesKey(domain)).size());
}

// Numbers begin at 1, while WriteEntries names the values from 0: the entry made with 1 is stored
// as 00000.
std::vector<std::wstring> NumberedEntries(const std::wstring& format, int count) {
  std::vector<std::wstring> entries;
  for (int number = 1; number <= count; ++number) entries.push_back(win::Format(format, number));
  return entries;
}

void LayOutTraces() {
  using enum TraceCategory;
  // These prefixes are only part of the findings' text. The keys they name are neither opened nor
  // changed.
  const std::wstring classes = L"HKEY_CLASSES_ROOT\\";
  const std::wstring windows = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\";
  // An empty list still yields an application: trace_clipboard gets its key and settings, but no
  // entries. In reg_components the numbers 1 to 15 appear in hexadecimal, as 01 to 0F.
  const Trace traces[] = {
      {L"trace_recent_files", NumberedEntries(L"D:\\文档\\第%d周工作总结.docx", 18), System},
      {L"trace_recent_folders", NumberedEntries(L"D:\\照片\\旅行 %02d", 6), System},
      {L"trace_run", {L"cmd", L"regedit", L"calc", L"mstsc"}, System},
      {L"trace_search", {L"报销单", L"*.pdf", L"合同 扫描件"}, System},
      {L"trace_clipboard", {}, System},
      {L"trace_history", NumberedEntries(L"https://news.example/article/%04d.html", 46), Browser},
      {L"trace_typed_urls", {L"news.example", L"mail.example", L"shop.example"}, Browser},
      {L"trace_passwords", {L"mail.example", L"shop.example"}, Browser},
      {.id = L"trace_player",
       .entries = NumberedEntries(L"E:\\视频\\纪录片 第%d集.mp4", 9),
       .category = Application,
       .heldBy = L"星河影音|"},
      {L"trace_office", NumberedEntries(L"D:\\文档\\预算表 %d 月.xlsx", 7), Application},
      {.id = L"trace_archiver", .category = Application, .absent = true},

      {L"reg_shared_dlls", NumberedEntries(windows + L"SharedDLLs\\oldlib%02d.dll", 12), Registry},
      {L"reg_file_types", NumberedEntries(classes + L".tmp%d", 8), Registry},
      {L"reg_components", NumberedEntries(classes + L"CLSID\\{5E1D00%02X-7A3C-4B90-9F21-0C6D8E4A7B13}", 15), Registry},
      {L"reg_uninstall", NumberedEntries(windows + L"Uninstall\\OldTool%d", 3), Registry},
      {L"reg_shortcuts", NumberedEntries(windows + L"App Paths\\oldtool%d.exe", 5), Registry},
      {L"reg_fonts", NumberedEntries(windows + L"Fonts\\手写体 %d", 2), Registry},

      {L"cookie_tracking", NumberedEntries(L"Cookie:user@ads%d.example", 24), Cookies},
      {L"cookie_shopping", NumberedEntries(L"Cookie:user@shop%d.example", 11), Cookies},
      {L"cookie_video", NumberedEntries(L"Cookie:user@video%d.example", 7), Cookies},
      {L"cookie_login", NumberedEntries(L"Cookie:user@account%d.example", 4), Cookies},
  };
  // A copy, as the table is constant and the delay is set for each trace.
  for (Trace trace : traces) {
    trace.scanDelayMs = kShippedScanDelayMs;
    AddTrace(trace);
  }
  for (const std::wstring domain : kSearchCookieDomains) {
    // The domain becomes part of the format, so it must not contain a percent sign. Each domain
    // gets three cookies, s1 to s3.
    AddSearchCookies(domain, NumberedEntries(L"Cookie:user@s%d." + domain, 3));
  }
}

}  // namespace sample
