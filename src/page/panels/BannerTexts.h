// What the banner says about a scan and about the selection. The wording comes from the theme. UI thread.
#pragma once

#include <string>

#include "page/list/ScanSummary.h"

namespace tidex {

std::wstring FormatComponentSelection(int componentCount);
std::wstring FormatScanTitle(const ScanSummary& scan, LONGLONG selectedTrashSize);
std::wstring FormatCleanSelection(const SelectionSummary& selection);

}  // namespace tidex
