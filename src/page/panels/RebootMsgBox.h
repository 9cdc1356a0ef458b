// The question whether to restart the computer, asked when only a restart can finish a clean. UI thread.
#pragma once

#include "core/ui/ThemedWindow.h"

namespace tidex {

// Only answers; the caller acts.
class CRebootMsgBox final : public CThemedDialog {
 public:
  static constexpr INT_PTR kRestartNow = 1;
  static constexpr INT_PTR kLater = 2;

  CRebootMsgBox();

 private:
  bool InitPage() override;
  void OnClose() override { End(kLater); }
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
};

// Asks modally over `owner`, or over a window that stands modal over it, and restarts the computer when the user
// agrees.
void OfferRestart(HWND owner);

}  // namespace tidex
