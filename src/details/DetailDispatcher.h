// Opens the detail dialog that fits a finding, one at a time in the whole process. UI thread only.
#pragma once

#include <windows.h>

#include "page/panels/DetailDialogLauncher.h"

namespace tidex {

enum class DetailDialogKind { Scan, Cloud, Software, Plugins, TrustedPlugins };

// `trusted` tells the two plug-in dialogs apart and means nothing for other items. A null item gets the scan dialog.
DetailDialogKind ChooseDetailDialog(IItem* item, bool trusted);

// True while no detail dialog is open.
bool& GetDetailDialogGuard();

// Runs the dialog modally over `owner`; `point` is the row's centre in screen coordinates. False, with nothing shown,
// while another one is open.
bool ShowItemDetailDialog(HWND owner, bool& guard, IItem* item, IPopUICallBack* callback, bool trusted,
                          POINT point = {});

// What the scan result panel opens the dialogs through.
IDetailDialogLauncher& GetDetailDialogLauncher();

}  // namespace tidex
