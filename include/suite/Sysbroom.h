// What we expect of Sweeper\Sysbroom.dll, the classic system sweeper, whose page is a plain window. UI thread only.
#pragma once

#include <windows.h>

// Called once, before the page is made.
inline constexpr char kExportInitSysSweeper[] = "InitSysSweeper";
using InitWindowPageFn = void(WINAPI*)();

// Makes the page as a child of `parent`, with which it is destroyed. Null on failure.
inline constexpr char kExportCreateSysSweeper[] = "CreateSysSweeper";
using CreateWindowPageFn = HWND(WINAPI*)(HWND parent);
