// The totals of one scan and clean, gathered by the panels and sent as user-experience records when the clean ends.
// UI thread.
#pragma once

#include <windows.h>

#include <string>

namespace tidex {

struct CCleanStatsRecord {
  void Reset() { *this = {}; }
  // Replaces totalTokens with the tokens of the numbers.
  void BuildTotalTokens();

  // Free bytes when the scan ended and when the clean ended.
  LONGLONG systemDriveFreeBefore = 0;
  LONGLONG systemDriveFreeAfter = 0;
  LONGLONG allDrivesFreeBefore = 0;
  LONGLONG allDrivesFreeAfter = 0;

  // Found ("Scan") and selected ("Del"), named as their tokens are.
  LONGLONG ScanAllSize = 0;
  int ScanAllFileCount = 0;
  LONGLONG DelAllSize = 0;
  int DelAllFileCount = 0;
  int ScanAllEntries = 0;
  int DelAllEntries = 0;
  LONGLONG ScanAllUninstallSize = 0;
  LONGLONG DelAllUninstallSize = 0;
  int ScanAllUninstallCount = 0;
  int DelAllUninstallCount = 0;

  std::wstring totalTokens;
  std::wstring rootTokens;
  std::wstring intentionTokens;
  std::wstring itemsTokens;
};

CCleanStatsRecord& GetCleanStats();

// Sends the token texts of GetCleanStats that are not empty.
void SendCleanStatsUERecords();

// Bytes available to the caller; a drive that cannot be asked counts as 0.
LONGLONG GetSystemDriveFreeSpace();
LONGLONG GetAllDrivesFreeSpace();

}  // namespace tidex
