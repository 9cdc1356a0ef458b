// A panel as the hosted page sees it: one element of the main frame that the page shows and hides, and the notices
// that pass between them. UI thread.
#pragma once

#include <windows.h>

#include "core/ui/Element.h"

namespace tidex {

enum class PanelId : int {
  None = -1,
  Start = 1,
  Scan = 2,
  ScanResult = 3,
  Clean = 4,
  CleanResult = 5,
  Top = 7,  // the banner; never switched to
};

// Sent to the page with IMainDlgCallback::Notify. Those that the page does not keep reach the current panel.
enum class PageNotice : int {
  StartScan = 100,
  ReplayResults = 101,  // goes to the scan result panel, whichever is current
  LeaveScanPanel = 102,
  CancelScan = 103,
  ScanBegan = 104,             // kept
  PopupOpened = 105,           // dropped
  PopupClosed = 106,           // dropped
  ScanLevelChanged = 111,      // kept; the value is the level of the findings so far
  ScanFinished = 112,          // kept; the value is the level of the findings
  ClearPageState = 113,        // kept
  ReplayFinished = 114,        // dropped
  UseOwnReturnButton = 115,    // kept
  ShowResultDecoration = 116,  // the value shows or hides what the frame adds to the scan result
};

class IPanel {
 public:
  virtual ~IPanel() = default;

  // Finds the panel's element and places it.
  virtual bool Create() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetVisible(bool visible) = 0;

  virtual PanelId GetPanelId() const = 0;
  virtual ElementId GetElementId() const = 0;
  // Empty before Create.
  virtual CElement GetSite() const = 0;
  virtual RECT GetRect() const = 0;
  virtual CElement GetParentSite() const = 0;

  virtual void OnCommand(PageNotice code, int value) = 0;

  // The page is about to free the data engine and its items: whatever would use them later must be cancelled. Also
  // called before the page is destroyed, so possibly twice.
  virtual void OnEngineClosing() = 0;

  // While the first is not 0 the page ignores navigation commands.
  virtual int GetStateA() const = 0;
  virtual int GetStateB() const = 0;
};

}  // namespace tidex
