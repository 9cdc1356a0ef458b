// The modal window in which the user sets the automatic clean up. It edits a working copy and stores nothing before
// OK. An object serves one showing. UI thread.
#pragma once

#include <optional>
#include <string>

#include "core/ui/ThemedWindow.h"
#include "recovery/autoclean/AutoCleanSettings.h"
#include "recovery/autoclean/AutoCleanSummary.h"
#include "recovery/autoclean/ComboBoxSite.h"
#include "recovery/autoclean/HourBox.h"

namespace tidex {

// The settings window that is open in any process that has loaded this library, or null.
HWND FindOpenAutoCleanSettingWindow();

class CAutoCleanSettingUIPage final : public CThemedWindow {
 public:
  // `settings` follows what is stored: it is read when the window opens and changes with OK.
  // Tests may bring a page file of their own.
  explicit CAutoCleanSettingUIPage(AutoCleanSettings& settings, std::wstring pagePath = {});
  ~CAutoCleanSettingUIPage() override;

  // Returns when the window is gone, with the parent enabled. A WM_QUIT closes the window and is posted again.
  void RunModal(HWND parent);

 private:
  void RunMessageLoop();
  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnClose() override;
  void OnDestroy();

  bool InitPage() override;
  void BindControls();
  void FillFrequencyCombo();

  void ApplySettings();
  void UpdateControls();
  void ShowType();

  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
  void ToggleEnabled();
  void SelectType(AutoCleanType type);
  void OnOk();
  bool ReadControls(AutoCleanSettings& settings) const;

  AutoCleanSettings& m_settings;
  AutoCleanSettings m_working;

  CElement m_frame;
  CElement m_switch;
  CElement m_unscheduledButton;
  CElement m_scheduledButton;
  // These are there from a successful InitPage until the window goes, and so is the listening to its buttons.
  std::optional<CComboBoxSite> m_combo;
  std::optional<CHourBox> m_hourBox;
  std::optional<CAutoCleanSummary> m_summary;
  CAtlAdviser m_adviser;
};

}  // namespace tidex
