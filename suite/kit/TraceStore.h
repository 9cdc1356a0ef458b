// Where the sample keeps traces, registry leftovers and cookies: keys of HKEY_CURRENT_USER below the sample key, in
// which each finding is one text value. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit {

// The number "Refuse" here keeps the trace engine from starting.
std::wstring TracesKey();
// One application: the numbers "Category", "App", "Absent" and "ScanDelayMs", the texts "HeldBy" and "ScanGate".
std::wstring TraceKey(const std::wstring& id);
std::wstring TraceEntriesKey(const std::wstring& id);
std::wstring SearchCookiesKey(const std::wstring& domain);

struct TraceEntry {
  std::wstring name;
  std::wstring text;
};

std::vector<TraceEntry> ReadTraceEntries(const std::wstring& key);
// False when one of them is still there.
bool DeleteTraceEntries(const std::wstring& key, const std::vector<TraceEntry>& entries);
int64_t SizeOfTraceEntries(const std::vector<TraceEntry>& entries);

}  // namespace kit
