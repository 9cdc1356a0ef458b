// The hosted page's services for its panels and windows, which it outlives. UI thread.
#pragma once

#include "core/ui/Element.h"
#include "page/panels/Panel.h"

struct IHostEventSink;

namespace tidex {

class CTopPanel;

class IMainDlgCallback {
 public:
  // Hides the current panel and shows the other. Nothing happens for the current id or one that names no panel.
  virtual void SwitchPanel(PanelId id) = 0;
  // Dropped before the first switch.
  virtual void Notify(PageNotice code, int value = 0) = 0;

  // Null only while the top panel itself is being constructed.
  virtual CTopPanel* GetTopPanel() = 0;
  // Creates the panel on first use; null for an id that is none of the five.
  virtual IPanel* GetPanel(PanelId id) = 0;
  virtual CElement GetRootSite() = 0;
  // Null when the host gave none.
  virtual IHostEventSink* GetHostEventSink() = 0;

  // Still the old id while the new panel shows itself.
  virtual PanelId GetCurrentPanelId() = 0;
  virtual bool IsPageShown() = 0;

 protected:
  ~IMainDlgCallback() = default;
};

}  // namespace tidex
