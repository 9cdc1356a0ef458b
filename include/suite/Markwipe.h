// What we expect of Sweeper\Markwipe.dll, the engine for usage traces, registry leftovers and browser cookies. It
// sorts them into numbered categories of numbered applications. Calls block; StopEx may come from another thread.
#pragma once

#include <windows.h>

#include <cstdint>

namespace markwipe {

using Engine = uint32_t;

inline constexpr int kRegistryCategory = 5;

// Each clean of that category leaves a backup "%APPDATA%\Tessavar\RegCleanBackup\*.reg": a registry script in UTF-16
// whose bytes are XORed with a key that starts at this seed and moves on by the plain byte plus 1.
inline constexpr BYTE kRegistryBackupSeed = 0x5B;

// Ids are in the ANSI code page. Each type is named after its export.
using CreateTraceEngineFn = Engine(__stdcall*)();
using InitEngineExFn = BOOL(__stdcall*)(Engine engine);
using StopExFn = int(__stdcall*)(Engine engine, int category);
using ScanCategoryAppExFn = int(__stdcall*)(Engine engine, int category, int app, int* count, int64_t* size,
                                            bool* flag);
using CleanCategoryAppExFn = int(__stdcall*)(Engine engine, int category, const int* apps, int appCount);
// The text is empty past the last entry.
using GetAppScanResultExFn = int(__stdcall*)(Engine engine, int category, int app, int index, wchar_t* text,
                                             int* length, bool* flag);
// Leaves both numbers alone for an id that it does not know.
using GetAppByIdExFn = int(__stdcall*)(Engine engine, const char* id, int* category, int* app);
using IsAppNeedCleanExFn = BOOL(__stdcall*)(Engine engine, int category, const char* id);
using LocateItemExFn = int(__stdcall*)(Engine engine, int category, int app, int index);
// Each name is followed by "|".
using GetAppRunningProcNameFn = int(__stdcall*)(Engine engine, int category, int app, wchar_t* text, int capacity);
using GetAppRunningProcExeFn = int(__stdcall*)(Engine engine, int category, int app, wchar_t* text, int capacity);
using TerminateAppRunningProcFn = int(__stdcall*)(Engine engine, int category, int app);
// The only optional export.
using SetAppPropertyFn = int(__stdcall*)(Engine engine, int category, int app, int property, int value1, int value2,
                                         int value3, int value4);

// Never called, but a module without one of them is not a trace engine that we know.
inline constexpr const char* kOtherRequiredExports[] = {
    "GetTraceCategoryCountEx",
    "GetTraceCategoryEx",
    "GetCategoryInfoEx",
    "GetRegistryCategoryID",
    "ScanEx",
    "CleanEx",
    "ClearResultEx",
    "SetScanCallback",
    "GetCategoryAppCountEx",
    "GetCategoryAppNameEx",
    "CheckResultEx",
    "GetScaningItemEx",
    "GetAppIconHandleEx",
    "TerminateRunningProcess",
};

}  // namespace markwipe
