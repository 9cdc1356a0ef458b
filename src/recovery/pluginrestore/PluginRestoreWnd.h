// The plug-in tab of the recovery centre: the plug-ins that earlier cleans removed and that can be put back, one row
// each, restored one at a time or all checked together, or deleted for good. UI thread.
//
// Listing and restoring run on the worker of the page's loader, which reports through messages to the page's own
// message-only window, so every change of the list happens on the UI thread. The list is loaded anew each time the tab
// is selected, unless a listing or a restore is still running.
#pragma once

#include <windows.h>

#include "core/ui/Element.h"
#include "recovery/tabs/TabSelChangeCallback.h"

namespace tidex {

class CPluginRestoreWnd final : public ITabSelChangeCallback {
 public:
  CPluginRestoreWnd();
  // Waits for the loader's worker, and takes the page out of its parent.
  ~CPluginRestoreWnd() override;
  CPluginRestoreWnd(const CPluginRestoreWnd&) = delete;
  CPluginRestoreWnd& operator=(const CPluginRestoreWnd&) = delete;

  // Builds the page inside `parent` over `rect` (an empty one keeps the theme's place). Called once. False when the
  // page file, its root or one of its bound elements is missing; the page is then of no use.
  bool Create(const CElement& parent, const RECT& rect);
  // Empty before a Create that built the page.
  CElement GetRoot() const;

  // ITabSelChangeCallback: starts a listing unless one or a restore runs.
  void OnTabSelected() override;
};

}  // namespace tidex
