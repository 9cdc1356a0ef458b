// What the clean result says about a finding that a running program held. UI thread.
#pragma once

#include <string>
#include <vector>

#include "data/items/ItemBase.h"

namespace tidex {

// What is checked in the finding and still there, in its own unit.
LONGLONG GetRemainingAmount(IItem* finding);
std::wstring FormatResultAmount(LONGLONG amount, ItemUnit unit, IItem* item);

// Whether a running program holds something that is checked in the finding.
bool IsHeldByProgram(IItem* finding);
// The names of the programs that hold these findings, each once.
std::vector<std::wstring> GetHoldingPrograms(const ItemList& findings);
// One line of names that fits the width; names that do not fit give way to an "and others".
std::wstring FormatProgramNames(const std::vector<std::wstring>& names, HFONT font, int width);

}  // namespace tidex
