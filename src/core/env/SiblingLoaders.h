// Loading the suite's modules and starting its programs. Any thread.
// A missing sibling is no error: the caller goes without the feature. What is loaded here stays loaded.
#pragma once

#include <windows.h>

#include <suite/Hubcore.h>
#include <suite/Setbook.h>
#include <suite/Sharekit.h>
#include <suite/Smallpane.h>

#include <string>

namespace tidex {

// Null when the file is missing or does not load.
HMODULE LoadSiblingLibrary(const std::wstring& path);

// The result of ShellExecuteW with "open" (above 32 on success); 0 when the file is missing.
INT_PTR RunSiblingProgram(const std::wstring& file, HWND parent, const std::wstring& parameters, int show);

// "CreateObject" of Setbook.dll in the install root, or null.
SetbookCreateObjectFn LoadSetbook();

// "CreateObject" of Hubcore.dll in that folder, or null.
HubcoreCreateObjectFn LoadHubcore(const std::wstring& folder);

// Sharekit.dll is loaded once, from whichever place has it first; these answer its instance, or null.
ISharekit* LoadSharekitFromPath(const std::wstring& path);
ISharekit* LoadSharekitFromHost();
// Sharekit.dll of the install root alone: the way of the text, permission and system queries.
ISharekit* LoadSharekitFromInstallRoot();
ICommonServices* GetCommonServices(ISharekit* instance);

// The mini-UI object of Smallpane.dll in the host program's folder, or null.
ISmallpane* GetSmallpaneObject();

}  // namespace tidex
