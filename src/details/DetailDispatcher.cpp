#include "details/DetailDispatcher.h"

#include <memory>

#include "data/items/ItemProperties.h"
#include "details/cloud/CloudDetailPanel.h"
#include "details/kept/IgnoreSoftPanel.h"
#include "details/plugins/CleanPluginDetailPanel.h"
#include "details/scan/ScanDetailPanel.h"
#include "details/software/SoftDetailPanel.h"
#include "details/trusted/TrustPluginDetailPanel.h"
#include "win/ScopeExit.h"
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

class CDetailDialogLauncher final : public IDetailDialogLauncher {
 public:
  // A dialog is centred on its owner wherever its tile lies.
  bool ShowItemDetail(HWND owner, IItem* item, IPopUICallBack* callback, bool trusted, POINT) override {
    return ShowItemDetailDialog(owner, GetDetailDialogGuard(), item, callback, trusted);
  }

  void ShowIgnoredPrograms(HWND owner, CScanListGroup* softwareGroup, IIgnoreSoftPanelCallback* callback) override {
    bool& noneOpen = GetDetailDialogGuard();
    if (!softwareGroup || !noneOpen || win::IsUnderModalWindow(owner)) return;
    const win::ScopedValue open(noneOpen, false);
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

bool ShowItemDetailDialog(HWND owner, bool& guard, IItem* item, IPopUICallBack* callback, bool trusted) {
  // Mends a dialog over another modal window, whose closing gave the page back under it: none opens then.
  if (!guard || win::IsUnderModalWindow(owner)) return false;
  const win::ScopedValue open(guard, false);
  const auto dialog = MakeDetailDialog(ChooseDetailDialog(item, trusted));
  if (!dialog) return false;

  dialog->SetItem(item);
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
