// The totals that the banner shows, and how they are summed over the engine's categories. Any thread.
#pragma once

#include <tidex/Item.h>

#include <span>

#include "win/Com.h"

namespace tidex {

using CategorySpan = std::span<const ComPtr<IItem>>;

// What one scan found.
struct ScanSummary {
  LONGLONG trashSize = 0;
  LONGLONG foundCount = 0;  // findings of any kind
  LONGLONG trashCount = 0;  // junk files
  bool trashFound = false;
  bool cancelled = false;
  bool finished = true;
  int level = 1;  // how pressing a clean is, as the suite's main window is told
};

// What the next clean would remove.
struct SelectionSummary {
  bool hasTrash = false;
  int selectedGroups = 0;
  LONGLONG trashSize = 0;
  int traceCount = 0;
  int cookieCount = 0;
  int registryCount = 0;
  int softwareCount = 0;
  int pluginCount = 0;
};

// Everything found, checked or not. The two counts grow from what the summary holds; size and flag are replaced.
void SumScanFindings(CategorySpan categories, ScanSummary& summary);
// Likewise, but a cloud item weighs only its checked files, and the count of junk files is left alone.
void SumFoundFindings(CategorySpan categories, ScanSummary& summary);
// Adds the checked findings.
void SumSelection(CategorySpan categories, SelectionSummary& summary);
// Whether a clean of these categories would find something to do.
bool HasSelectedFinding(CategorySpan categories);

}  // namespace tidex
