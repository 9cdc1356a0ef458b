// Lays out traces, registry leftovers and cookies for the stand-ins Markwipe.dll and MarkwipeEx.dll. The functions that
// add throw when they cannot.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sample {

enum class TraceCategory { System = 1, Browser = 2, Application = 3, Cookies = 4, Registry = 5 };

struct Trace {
  std::wstring id;
  std::vector<std::wstring> entries = {};
  TraceCategory category = TraceCategory::System;
  std::optional<int> app = {};  // by default a number that is still free
  std::wstring heldBy = {};     // the running programs, each followed by "|"
  bool absent = false;          // the application is not installed
  int scanDelayMs = 0;
  std::wstring scanGate = {};  // the name of a kit::CGate to wait at
};

void AddTrace(const Trace& trace);
int CountTraceEntries(const std::wstring& id);
void MakeTraceEngineRefuse();

// The domains are those that the suite's settings file gives the search-cookie items.
inline constexpr const wchar_t* kSearchCookieDomains[] = {L"baidu.example", L"google.example", L"sogou.example"};
void AddSearchCookies(const std::wstring& domain, const std::vector<std::wstring>& cookies);
int CountSearchCookies(const std::wstring& domain);

// `count` texts from a format with one number.
std::vector<std::wstring> NumberedEntries(const std::wstring& format, int count);

// The traces, leftovers and cookies of rules.xml.
void LayOutTraces();

}  // namespace sample
