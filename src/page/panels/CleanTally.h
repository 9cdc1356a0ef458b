// Sums what one clean achieves into the clean result. Only what this clean removed counts: a detail dialog, or an
// earlier round, may have cleaned a finding before and has recorded that itself. UI thread.
#pragma once

#include <map>
#include <vector>

#include "data/engine/CleanResultData.h"

namespace tidex {

class CCleanTally {
 public:
  // Made before the clean of these categories starts.
  CCleanTally(CCleanResultData& result, const std::vector<IItem*>& categories);

  // From the engine's end report of a group or item: what was cleaned, and whether it needs a restart.
  void NoteReport(IItem* item, HRESULT outcome);

  // These follow the order of the reports: a category's findings and plug-ins, then the category.
  void AddFinding(IItem* finding, HRESULT outcome);
  void AddPlugin(IItem* plugin, HRESULT outcome);
  void CloseCategory(IItem* category);

  // Adds the rows of the empty categories and of what was left unchecked, and stores the total.
  void Finish(const ItemList& allCategories);

  // Bytes of junk; those of programs are not among them.
  LONGLONG TotalSize() const { return m_totalSize; }

 private:
  struct Cleaned {
    LONGLONG size = 0;
    LONGLONG count = 0;
  };

  Cleaned NewlyCleaned(IItem* finding) const;

  CCleanResultData& m_result;
  std::map<IItem*, Cleaned> m_cleanedBefore;
  LONGLONG m_totalSize = 0;
  LONGLONG m_categoryAmount = 0;
  int m_categoryCount = 0;
};

}  // namespace tidex
