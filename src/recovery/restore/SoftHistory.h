// The history of the programs that the software clean uninstalled, as the clean log "CleanLog.ini" keeps it: one
// section for each program, named by its id. Any thread, but the links open from the UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/store/IniFile.h"

namespace tidex {

struct SoftHistoryRecord {
  std::wstring id;
  std::wstring name;
  std::wstring cleanDate;  // seconds since 1970, in decimal
  std::wstring url;
  int noInstall = 0;  // not 0: the page offers no way to get the program again
};

// In the log's order.
std::vector<std::unique_ptr<SoftHistoryRecord>> LoadSoftHistory(const CIniFile& log);

// Read as the C library reads a decimal number: an optional sign and the leading digits; 0 without any.
int64_t ParseCleanDate(const std::wstring& text);
// Newest removal first.
bool CompareSoftHistoryByDate(const SoftHistoryRecord& a, const SoftHistoryRecord& b);
// "%d年%d月%d日" in local time.
std::wstring FormatCleanDate(int64_t secondsSince1970);

// The log can be written by other programs: an id that could add an argument to a command line or leave the icon
// folder is none of ours.
bool IsPlainSoftId(const std::wstring& id);
// Ids of this form name programs that the software manager does not carry: they are searched for on the web.
bool IsWebSearchSoftId(const std::wstring& id);
// The web search for a program's name, on the given host; empty without a host.
std::wstring MakeSoftSearchAddress(const std::wstring& host, const std::wstring& name);

// The icon saved when the program was removed; empty when there is no such file or the id is not plain.
std::wstring GetHistoryIconPath(const std::wstring& id);

// Opens the way to get the program again: the web search or the software manager. False when nothing was started.
bool OpenSoftSource(const SoftHistoryRecord& record);

}  // namespace tidex
