// The question asked before a whole group of plug-ins that may be in use is checked. The end of the page ends it as
// cancelled. UI thread.
#pragma once

#include "core/ui/ThemedWindow.h"

namespace tidex {

class CPluginConfirmDlg final : public CThemedDialog {
 public:
  static constexpr INT_PTR kConfirmed = 1;
  static constexpr INT_PTR kCancelled = 2;
  static constexpr INT_PTR kClosed = 3;

  CPluginConfirmDlg();

  // The number that the message shows, and the point of the click in screen coordinates, which is kept and does not
  // move the dialog. Set them before DoModal.
  void SetInfo(int pluginCount, POINT point = {}) {
    m_pluginCount = pluginCount;
    m_point = point;
  }

 private:
  bool InitPage() override;
  void OnClose() override { End(kClosed); }
  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;

  int m_pluginCount = 0;
  POINT m_point{};
};

}  // namespace tidex
