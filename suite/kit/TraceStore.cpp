/*
 * Builds the registry paths of the sample's findings, and reads, deletes and measures the text
 * values stored there. A caller passes one of these paths to ReadTraceEntries and can hand the
 * resulting list on: DeleteTraceEntries goes by the names alone, SizeOfTraceEntries by the texts
 * alone.
 */
#include "kit/TraceStore.h"

#include "kit/SuitePaths.h"
#include "win/Files.h"
#include "win/Registry.h"

namespace kit {

std::wstring TracesKey() {
  return win::JoinPath(kSampleRegistryKey, L"Traces");
}

std::wstring TraceKey(const std::wstring& id) {
  return win::JoinPath(TracesKey(), id);
}

std::wstring TraceEntriesKey(const std::wstring& id) {
  return win::JoinPath(TraceKey(id), L"Entries");
}

std::wstring SearchCookiesKey(const std::wstring& domain) {
  return win::JoinPath(kSampleRegistryKey, L"SearchCookies\\" + domain);
}

std::vector<TraceEntry> ReadTraceEntries(const std::wstring& key) {
  constexpr DWORD kTextCapacity = 2048;
  std::vector<TraceEntry> entries;
  const auto opened = win::OpenRegistryKey(HKEY_CURRENT_USER, key);
  for (DWORD index = 0; opened; ++index) {
    wchar_t name[MAX_PATH] = {};
    // The extra character stays zero, so a text stored without a terminator still ends.
    wchar_t text[kTextCapacity + 1] = {};
    DWORD nameLength = MAX_PATH, textBytes = kTextCapacity * sizeof(wchar_t), type = 0;
    const LSTATUS status = RegEnumValueW(opened.get(), index, name, &nameLength, nullptr, &type,
                                         reinterpret_cast<BYTE*>(text), &textBytes);
    // Values of other types are passed over. One too long for the buffers answers ERROR_MORE_DATA
    // and is skipped too, but does not end the loop.
    if (status == ERROR_SUCCESS && type == REG_SZ) entries.push_back({name, text});
    if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA) break;
  }
  return entries;
}

bool DeleteTraceEntries(const std::wstring& key, const std::vector<TraceEntry>& entries) {
  const auto opened = win::OpenRegistryKey(HKEY_CURRENT_USER, key, KEY_SET_VALUE);
  bool allGone = true;
  for (const TraceEntry& entry : entries) {
    const LSTATUS status = RegDeleteValueW(opened.get(), entry.name.c_str());
    // A value that is already gone counts as deleted.
    allGone &= status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
  }
  return allGone;
}

int64_t SizeOfTraceEntries(const std::vector<TraceEntry>& entries) {
  int64_t size = 0;
  // In bytes, without names or terminators: L"cmd" counts 6.
  for (const TraceEntry& entry : entries) size += entry.text.size() * sizeof(wchar_t);
  return size;
}

}  // namespace kit
