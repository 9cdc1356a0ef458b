#include "details/DetailDispatcher.h"

#include <memory>

#include "core/ui/PageLife.h"
#include "data/items/ItemProperties.h"
#include "details/cloud/CloudDetailPanel.h"
#include "details/kept/IgnoreSoftPanel.h"
#include "details/plugins/CleanPluginDetailPanel.h"
#include "details/scan/ScanDetailPanel.h"
#include "details/software/SoftDetailPanel.h"
#include "details/trusted/TrustPluginDetailPanel.h"
#include "win/Window.h"

namespace tidex {
namespace {

std::unique_ptr<CDetailDlgBase> MakeDetailDialog(DetailDialogKind kind) {
  switch (kind) {
    case DetailDialogKind::Scan:
      return std::make_unique<CScanDetailPanel>();
    case DetailDialogKind::Cloud:
      return std::make_unique<CCloudDetailPanel>();
    case DetailDialogKind::Software:
      return std::make_unique<CSoftDetailPanel>();
    case DetailDialogKind::TrustedPlugins:
      return std::make_unique<CTrustPluginDetailPanel>();
    case DetailDialogKind::Plugins:
      return std::make_unique<CCleanPluginDetailPanel>();
  }
  return nullptr;
}

// Holds the guard while one dialog runs.
class CDialogHold {
 public:
  explicit CDialogHold(bool& noneOpen) : m_noneOpen(noneOpen) {
    m_noneOpen = false;
    // Mends a guard kept held by a dialog of a page that had gone, under a restart prompt that outlives the page: the
    // page's end lets go of it, and the dialog's own end then leaves it to whoever holds it by then.
    m_pageEnd = CPageLife::GetInstance().OnPageEnd([this] { m_noneOpen = true; });
  }
  ~CDialogHold() {
    if (m_pageEnd) m_noneOpen = true;
  }
  CDialogHold(const CDialogHold&) = delete;
  CDialogHold& operator=(const CDialogHold&) = delete;

 private:
  bool& m_noneOpen;
  CPageLife::CSubscription m_pageEnd;
};

class CDetailDialogLauncher final : public IDetailDialogLauncher {
 public:
  // A dialog is centred on its owner wherever its tile lies.
  bool ShowItemDetail(HWND owner, IItem* item, IPopUICallBack* callback, bool trusted, POINT centre) override {
    return ShowItemDetailDialog(owner, GetDetailDialogGuard(), item, callback, trusted, centre);
  }

  void ShowIgnoredPrograms(HWND owner, CScanListGroup* softwareGroup, IIgnoreSoftPanelCallback* callback) override {
    bool& noneOpen = GetDetailDialogGuard();
    if (!softwareGroup || !noneOpen || win::IsUnderModalWindow(owner)) return;
    const CDialogHold hold(noneOpen);
    CGroupKeptPrograms kept(*softwareGroup);
    CIgnoreSoftPanel(kept, callback).DoModal(owner);
  }
};

}  // namespace

DetailDialogKind ChooseDetailDialog(IItem* item, bool trusted) {
  if (IsSoftItem(item)) return DetailDialogKind::Software;
  if (IsPluginItem(item)) return trusted ? DetailDialogKind::TrustedPlugins : DetailDialogKind::Plugins;
  return IsTrashItem(item) && IsCloudItem(item) ? DetailDialogKind::Cloud : DetailDialogKind::Scan;
}

bool& GetDetailDialogGuard() {
  static bool noneOpen = true;
  return noneOpen;
}

bool ShowItemDetailDialog(HWND owner, bool& guard, IItem* item, IPopUICallBack* callback, bool trusted, POINT point) {
  // Mends a dialog over another modal window, whose closing gave the page back under it: none opens then.
  if (!guard || win::IsUnderModalWindow(owner)) return false;
  // The guard is let go before the dialog is destroyed.
  std::unique_ptr<CDetailDlgBase> dialog;
  const CDialogHold hold(guard);
  dialog = MakeDetailDialog(ChooseDetailDialog(item, trusted));
  if (!dialog) return false;

  dialog->SetItem(item, point);
  dialog->SetPopUICallBack(callback);
  dialog->SetOwnerWindow(owner);
  dialog->DoModal(owner);
  return true;
}

IDetailDialogLauncher& GetDetailDialogLauncher() {
  static CDetailDialogLauncher launcher;
  return launcher;
}

}  // namespace tidex
