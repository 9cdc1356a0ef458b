// The banner above the panels: the state of the work in words, the page's command buttons, the progress bar, and a
// colour that says whether there is junk. It also owns the step from the scan result to a clean. UI thread.
#pragma once

#include <memory>
#include <string>

#include "data/items/ItemBase.h"
#include "page/controls/AnimnRotateCtrl.h"
#include "page/controls/ProgressControl.h"
#include "page/list/ScanSummary.h"
#include "page/panels/BasePanel.h"
#include "win/Sync.h"

namespace tidex {

// How the last scan ended.
struct ScanOutcome {
  bool finished = false;
  bool cancelled = false;
};

class CTopPanel final : public CBasePanel {
 public:
  // Binds the banner at once.
  CTopPanel(const CElement& parent, const RECT& rect, IMainDlgCallback& owner);
  ~CTopPanel() override;

  bool IsBound() const { return m_bound; }

  bool Create() override { return m_bound; }
  void Show() override;
  PanelId GetPanelId() const override { return PanelId::Top; }
  ElementId GetElementId() const override;
  void OnEngineClosing() override { m_cleanAllowed = false; }

  // Shows the buttons and controls that go with that panel.
  void SetState(PanelId current);

  void ShowScanButton(bool show);
  void EnableScanButton(bool enable);
  void EnableCleanButton(bool enable);
  void EnableCancelButton(bool enable);
  // Off while the list is still being filled: the clean button then does nothing.
  void SetCleanAllowed(bool allowed) { m_cleanAllowed = allowed; }

  void SetTitleText(const std::wstring& text);
  void SetDescText(const std::wstring& text);
  // Also divides the progress bar into the steps of such a scan.
  void ShowComponentSelection(int componentCount, bool trashSelected);
  void ShowScanSummary(const ScanSummary& summary);
  void ShowCleanSelection(const SelectionSummary& selection);

  // The step that the scan is in, counted from 1.
  void SetProgressPos(int step);
  void CompleteProgress();
  // For a scan that a command of the host starts: the whole bar is one step.
  void ResetProgressSteps();

  ScanOutcome GetScanOutcome() const { return m_scanOutcome; }
  void SetScanOutcome(ScanOutcome outcome) { m_scanOutcome = outcome; }

  // The amount of junk that decides the colour. The look is applied when its level changes, or by force.
  LONGLONG GetScannedSize() const { return m_scannedSize; }
  void SetScannedSize(LONGLONG size, bool force = false);
  void RefreshSizeLook() { UpdateSizeLevel(m_scannedSize, true); }

  // Tells the suite's main window which background to continue; the banner's own when no style is named.
  void NotifyMainWindowIcon(const std::wstring& styleName = {}) const;

 private:
  struct Look;

  bool Bind();
  void SetUpTitle();
  void CreateControls();
  void ApplyState();
  void UpdateSizeLevel(LONGLONG size, bool force);
  void ShowIconImages(const Look& look);

  HRESULT OnSiteCommand(ElementId id, const CElement& sender) override;
  void OnScanButton();
  void OnRescan();
  void OnCancelScan();
  void OnStartClean();
  bool ConfirmRiskyItems(ItemList risky);

  CElement m_content;
  CElement m_scanButton;
  CElement m_cleanButton;
  CElement m_rescanLink;
  CElement m_cancelButton;
  CElement m_note;
  CElement m_title;
  CElement m_description;
  CElement m_line;
  ComPtr<CProgressControl> m_progress;
  ComPtr<CAnimnRotateCtrl> m_icon;

  bool m_bound = false;
  bool m_cleanAllowed = false;
  // Held for the whole start-clean command, the risk dialog included. Shared, so that it outlives a panel that goes
  // while the dialog runs.
  std::shared_ptr<win::CCriticalSection> m_startCleanLock = std::make_shared<win::CCriticalSection>();
  PanelId m_state = PanelId::None;
  LONGLONG m_scannedSize = 0;
  ScanOutcome m_scanOutcome;
  std::wstring m_backgroundName;

  win::CLifetime m_stateLifetime;  // ends with every change of m_state
  win::CLifetime m_lifetime;
};

}  // namespace tidex
