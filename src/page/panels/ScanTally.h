// The running totals of a scan, kept from the engine's reports as they arrive. UI thread.
#pragma once

#include "page/list/ScanSummary.h"

namespace tidex {

// How pressing a clean is, as the suite's main window is told.
inline constexpr int kLevelNothing = 1;
inline constexpr int kLevelAdvised = 3;
inline constexpr int kLevelUrgent = 4;

inline constexpr LONGLONG kMuchTrashBytes = 100 * 1024 * 1024;

class CScanTally {
 public:
  // Takes the end report of a group or item. True when it raised the level.
  bool Add(IItem* item);

  const ScanSummary& Summary() const { return m_summary; }

  // Over every junk group that was scanned, whether or not it is worth a tile.
  bool ScannedTrash() const { return m_scannedTrash; }
  LONGLONG TrashCount() const { return m_trashCount; }
  LONGLONG TrashSize() const { return m_trashSize; }

 private:
  // Both answer the level that the finding calls for.
  int CountTrash(IItem* finding);
  int CountOther(IItem* finding);

  ScanSummary m_summary;
  bool m_scannedTrash = false;
  LONGLONG m_trashCount = 0;
  LONGLONG m_trashSize = 0;
};

// The steps into which the progress bar is divided.
int CountScanSteps(int componentCount, bool trashSelected);

// The level that a program calls for.
int GetProgramLevel(IItem* program);

// The plug-in groups get a tile only while they hold something; the trusted one always has its tile.
bool IsEmptyPluginGroup(IItem* item);

}  // namespace tidex
