// The usage records of the detail dialogs. UI thread.
#pragma once

#include <tidex/Item.h>

#include <string>

#include "details/shared/CleanFlow.h"

namespace tidex {

enum class DetailClick {
  CleanAll,
  CleanEntry,
  ChangeCheck,
};

void ReportDetailClick(DetailClick click);

// Collects one token for each item that a clean removed, to be sent as one record when the clean ends.
class CKeyItemsRecord {
 public:
  void AddFiles(IItem* item, const CleanedAmount& amount);
  void AddEntries(IItem* item, const CleanedAmount& amount);
  void AddProgram(IItem* item, const CleanedAmount& amount);

  // Sends the tokens, if there are any, and forgets them.
  void SendKeyItemsRecord();

 private:
  std::wstring m_tokens;
};

}  // namespace tidex
