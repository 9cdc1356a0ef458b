// The detail dialog of a junk finding whose files the user picks one by one. It lists them by folder, keeps trusted
// ones out of every clean, and cleans the checked ones. UI thread only.
#pragma once

#include <map>

#include "details/cloud/CloudEntries.h"
#include "details/cloud/CloudFileTree.h"
#include "details/cloud/TrustedFilesArea.h"
#include "details/shared/CleanFlow.h"
#include "details/shared/DetailDlgBase.h"
#include "details/shared/DetailUsage.h"

namespace tidex {

class CCloudDetailPanel final : public CDetailDlgBase, private ICleanObserver {
 public:
  CCloudDetailPanel();
  ~CCloudDetailPanel() override;

 private:
  // What is known of the running clean.
  struct Run {
    std::map<IItem*, CleanedAmount> chosen;  // for each child, its checked files when the clean began
    bool removedAny = false;
    bool leftAny = false;
  };

  bool InitPage() override;
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
  HRESULT OnSiteNotify(WPARAM wParam, LPARAM lParam, const CElement& sender) override;
  HRESULT OnSiteStateEvent(StateChange change, const CElement& sender) override;

  void Populate();
  void UpdateTotals();
  void UpdateSelectAllBox();
  void UpdateCleanButton();
  void UpdateEmptyNotice();
  bool AnyFileChecked() const;

  void OnFileCheck(const CElement& box);
  void OnGroupCheck(const CElement& box);
  void OnSelectAll(bool checked);
  void OnRestoreRecommended();
  void OnSelectionChanged();
  void OpenFileLocation(const CElement& button);

  void TrustFile(const CElement& link);
  void OpenTrustedArea();
  void CloseTrustedArea();

  void Clean();
  void SetCleaning(bool cleaning);
  void OnItemCleanBegin(IItem*) override {}
  void OnItemCleanEnd(IItem* child, CleanOutcome outcome) override;
  void OnCleanEnd() override;

  CCloudEntries m_entries;
  CCloudFileTree m_tree{*this, *this};
  CTrustedFilesArea m_trustedArea{*this};
  CKeyItemsRecord m_record;
  Run m_run;
  CCleanFlow m_clean{*this, CCleanFlow::Route::OwnPostingProxy};
};

}  // namespace tidex
