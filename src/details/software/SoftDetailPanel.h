// The detail dialog of one installed program: what is known of it, and buttons to uninstall it, keep it, show its
// folder and send feedback. It ends with IDOK when the program was kept or removed. UI thread only.
#pragma once

#include "details/shared/CleanFlow.h"
#include "details/shared/DetailDlgBase.h"
#include "details/software/ProgramFacts.h"

namespace tidex {

class CSoftDetailPanel final : public CDetailDlgBase, private ICleanObserver {
 public:
  CSoftDetailPanel();

 private:
  enum class Problem { Ignore = 1000, Feedback = 1001 };

  bool InitPage() override;
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;

  void ShowFacts(const ProgramFacts& facts) const;
  void ShowBehaviours(const std::vector<std::wstring>& texts) const;
  TextLookup Texts() const;

  void Keep();
  void SendFeedback();
  void ReportProblem(Problem problem) const;

  void Uninstall();
  void SetBusy(bool busy) const;
  void OnItemCleanBegin(IItem*) override {}
  void OnItemCleanEnd(IItem* program, CleanOutcome outcome) override;
  void OnCleanEnd() override;

  bool m_removed = false;
  CCleanFlow m_clean{*this, CCleanFlow::Route::OwnPostingProxy};
};

}  // namespace tidex
