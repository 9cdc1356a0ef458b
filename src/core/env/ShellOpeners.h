// Opening web addresses and folders for the user. Toolbelt.dll does it without the host's elevation. Any thread.
#pragma once

#include <suite/Toolbelt.h>

#include <string>

#include "core/env/ZelkPublicDLLHelper.h"

namespace tidex {

// The export set of Toolbelt.dll.
struct CZelkUtilExportFuncs {
  using Block = ToolbeltEntries;
};
using CToolbelt = CZelkPublicDLLHelper<CZelkUtilExportFuncs>;

// The holder of the install root's module, whose load has been tried.
const CToolbelt& GetToolbelt();

// The opener's answer; 0 for an empty address or when the module offers no opener.
BOOL OpenThroughToolbelt(const CToolbelt& toolbelt, const std::wstring& address);
BOOL OpenUrlThroughToolbelt(const std::wstring& address);

// Through the module when it is loaded, else directly.
void RunExplorer(const CToolbelt& toolbelt, const std::wstring& parameters);

// Opens a folder, or shows a file selected in its folder; a file is never run.
// False, with nothing started, for an empty path, one that holds a double quote, and "target.lnk".
bool OpenPathInExplorer(const std::wstring& path);

}  // namespace tidex
