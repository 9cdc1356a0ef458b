// The bookkeeping of one run that closes programs and cleans the findings they held. The engine reports each entry
// and then its finding; each is counted once, with only what this run removed. UI thread.
#pragma once

#include <vector>

#include "data/engine/CleanResultData.h"

namespace tidex {

class CCloseAndCleanRun {
 public:
  enum class Progress {
    None,  // the report was about an entry, or about nothing of this run
    FindingCleaned,
    FindingFailed,  // some of it is still there
  };

  // Made before the engine is asked.
  CCloseAndCleanRun(CCleanResultData& result, const ItemList& findings);

  // Takes the end report of one item.
  Progress OnItemEnded(IItem* item, HRESULT outcome);

  // Those whose end has not been reported.
  ItemList GetPendingFindings() const;
  LONGLONG FreedBytes() const { return m_freedBytes; }

 private:
  struct Pending {
    ComPtr<IItem> finding;
    LONGLONG cleanedSizeBefore;
    LONGLONG cleanedAmountBefore;
    bool failed = false;
  };

  void Account(const Pending& ended);

  CCleanResultData& m_result;
  std::vector<Pending> m_pending;
  LONGLONG m_freedBytes = 0;
};

}  // namespace tidex
