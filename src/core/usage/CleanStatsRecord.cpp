/*
 * Turns the numbers of one shared record into tokens, sends the gathered token texts to the log,
 * and measures free disk space. BuildTotalTokens must run after the numbers are filled in and
 * before SendCleanStatsUERecords, which sends only the stored texts.
 */
#include "core/usage/CleanStatsRecord.h"

#include <shlwapi.h>

#include "core/env/SystemQueries.h"
#include "core/usage/UELogClient.h"
#include "win/Format.h"

namespace tidex {
namespace {

LONGLONG GetAvailableBytes(const wchar_t* root) {
  ULARGE_INTEGER available{};
  return GetDiskFreeSpaceExW(root, &available, nullptr, nullptr) ? static_cast<LONGLONG>(available.QuadPart) : 0;
}

}  // namespace

void CCleanStatsRecord::BuildTotalTokens() {
  totalTokens.clear();
  const auto addUnlessZero = [this](const wchar_t* name, LONGLONG value) {
    // A DelAllSize of 1024 becomes <DelAllSize=1024>. SendUERecordPieces cuts long texts after a
    // closing bracket, so each token must end with one.
    if (value != 0) totalTokens += win::Format(L"<%s=%I64d>", name, value);
  };
  const auto addIfPositive = [&](const wchar_t* name, LONGLONG value) {
    if (value > 0) addUnlessZero(name, value);
  };

  // Free space of 5000 before and 7000 after gives <Cchange=2000>; if the space shrank or stayed
  // the same, the token is left out.
  addIfPositive(L"Cchange", systemDriveFreeAfter - systemDriveFreeBefore);
  addIfPositive(L"Diskchange", allDrivesFreeAfter - allDrivesFreeBefore);
  addIfPositive(L"ScanAllSize", ScanAllSize);
  addIfPositive(L"DelAllSize", DelAllSize);
  addIfPositive(L"ScanAllFileCount", ScanAllFileCount);
  addIfPositive(L"DelAllFileCount", DelAllFileCount);
  addIfPositive(L"ScanAllEntries", ScanAllEntries);
  addIfPositive(L"DelAllEntries", DelAllEntries);
  // Unlike the other numbers, the uninstall sizes are written even when negative.
  addUnlessZero(L"ScanAllUninstallSize", ScanAllUninstallSize);
  addUnlessZero(L"DelAllUninstallSize", DelAllUninstallSize);
  addIfPositive(L"ScanAllUninstallCount", ScanAllUninstallCount);
  addIfPositive(L"DelAllUninstallCount", DelAllUninstallCount);
}

CCleanStatsRecord& GetCleanStats() {
  static CCleanStatsRecord record;
  return record;
}

void SendCleanStatsUERecords() {
  const CCleanStatsRecord& stats = GetCleanStats();
  // Checked first, so that the log is not opened when there is nothing to send.
  if (stats.totalTokens.empty() && stats.rootTokens.empty() && stats.intentionTokens.empty() &&
      stats.itemsTokens.empty()) {
    return;
  }
  CUELogClient client;
  if (!client.Init() || !client.Open(kUEModuleName)) return;
  // A text over the piece limit goes out as several records, each under the same head.
  SendUERecordPieces(client, L"<SubType=Total>", stats.totalTokens);
  SendUERecordPieces(client, L"<SubType=Root>", stats.rootTokens);
  SendUERecordPieces(client, L"<SubType=Intention>", stats.intentionTokens);
  SendUERecordPieces(client, L"<SubType=Items>", stats.itemsTokens);
  client.Finish();
}

LONGLONG GetSystemDriveFreeSpace() {
  wchar_t folder[MAX_PATH] = {};
  return GetWindowsDirectoryW(folder, MAX_PATH) && PathStripToRootW(folder) ? GetAvailableBytes(folder) : 0;
}

LONGLONG GetAllDrivesFreeSpace() {
  constexpr size_t kDriveNameLength = 2;  // "C:"
  wchar_t roots[MAX_PATH] = {};
  // Fills the buffer with null-terminated roots, one after another, up to an empty one. At most 26
  // roots of 4 characters fit easily, and a failed call leaves the zeroed buffer, so the total is
  // 0.
  GetLogicalDriveStringsW(MAX_PATH - 1, roots);
  LONGLONG total = 0;
  for (const wchar_t* root = roots; *root; root += wcslen(root) + 1) {
    if (IsFixedHardDisk(std::wstring(root, kDriveNameLength))) total += GetAvailableBytes(root);
  }
  return total;
}

}  // namespace tidex
