// The exports of ZelkTidex.dll, as the types that GetProcAddress gives. They are called on the host's UI thread.
#pragma once

#include <windows.h>

#include <oaidl.h>

// "CreateInterface", ordinal 1. Either id of <tidex/DataEngine.h> gives a new, independent engine, and that of
// <tidex/AutoCleanSettingWnd.h> the process's settings object. E_NOTIMPL, with `object` unwritten, for an unknown id.
using TidexCreateInterfaceFn = HRESULT(WINAPI*)(REFIID iid, void** object);

// "CreateVistrelUIPage", ordinal 2, is the export of every page of the suite: see <suite/VistrelUIPage.h>. When the
// installation is damaged it tells the user and ends the process.

// "DoTidexTask", ordinal 3. Counts one use of the module with the suite's statistics and answers what they answer; 0
// without them.
using DoTidexTaskFn = int(WINAPI*)();

// "GetTidexInfo", ordinal 4. Stores the full paths of the theme package and of the theme file as new strings in
// bstrVal, for the caller to free. The types of the VARIANTs are left alone.
using GetTidexInfoFn = void(WINAPI*)(VARIANT* themePackage, VARIANT* themeFile);
