// The picture and the text with which a row of the scan and plug-in dialogs tells how its clean stands. UI thread.
#pragma once

#include "core/ui/VistrelUIBase.h"

namespace tidex {

enum class RowStatus {
  None,
  Cleaning,
  WaitingForClose,  // of a running program
  Done,
};

// Nothing for an empty row.
void SetRowStatus(const CVistrelUIBase& page, const CElement& row, RowStatus status);

}  // namespace tidex
