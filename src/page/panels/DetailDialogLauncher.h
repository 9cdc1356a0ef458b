// Opens the detail dialogs for the scan result panel. They live in a layer above the page, so the
// hosted page hands the panel an implementation. UI thread only; both calls run a modal loop.
#pragma once

#include <windows.h>

#include "page/panels/PopUICallBack.h"

namespace tidex {

class CScanListGroup;

class IDetailDialogLauncher {
 public:
  // Runs the dialog that fits `item` over `owner`. `trusted` picks the dialog of the trusted
  // plug-ins; `centre` is in screen coordinates. False when another detail dialog is open.
  virtual bool ShowItemDetail(HWND owner, IItem* item, IPopUICallBack* callback, bool trusted, POINT centre) = 0;

  // Runs the dialog of the programs that the user keeps, centred on `owner`.
  virtual void ShowIgnoredPrograms(HWND owner, CScanListGroup* softwareGroup, IIgnoreSoftPanelCallback* callback) = 0;

 protected:
  ~IDetailDialogLauncher() = default;
};

}  // namespace tidex
