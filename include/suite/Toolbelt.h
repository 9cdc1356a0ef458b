// Toolbelt.dll (install root): opens addresses and starts programs without the host's elevation.
#pragma once

#include <windows.h>

// The parameter block of "InitLibs": a count followed by 256 entry points.
struct ToolbeltEntries {
  using StartProgramFn = INT_PTR(__stdcall*)(HWND owner, const wchar_t* verb, const wchar_t* file,
                                             const wchar_t* parameters, const wchar_t* folder, int show);
  using OpenUrlFn = BOOL(__stdcall*)(const wchar_t* address);

  static constexpr DWORD kCapacity = 256;
  // An entry is present when `count` is above its index.
  static constexpr DWORD kStartProgramIndex = 3;
  static constexpr DWORD kOpenUrlIndex = 5;

  DWORD count = kCapacity;  // in: the room in the block; out: the number of entries filled
  void* reserved0[3] = {};
  StartProgramFn startProgram = nullptr;
  void* reserved4 = nullptr;
  OpenUrlFn openUrl = nullptr;
  void* reserved6[kCapacity - kOpenUrlIndex - 1] = {};
};
static_assert(sizeof(ToolbeltEntries) == 1028);

// Export "InitLibs": answers 0 on success.
using ToolbeltInitLibsFn = int(__stdcall*)(ToolbeltEntries* entries);
