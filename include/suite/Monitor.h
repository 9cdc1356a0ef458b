// What the library tells the suite's real-time monitor, which runs the automatic clean as one of its plug-ins.
#pragma once

#include <windows.h>

inline constexpr wchar_t kMonitorWindowClass[] = L"TessavarMonClass";

// WM_COPYDATA with this id carries a COPYDATA_AUTOCLEAN_ON: the monitor is to load the named plug-in.
inline constexpr ULONG_PTR kCopyDataAutoCleanOn = 0x4C4F504C;

struct COPYDATA_AUTOCLEAN_ON {
  DWORD size;  // of this record
  wchar_t name[120];
};
static_assert(sizeof(COPYDATA_AUTOCLEAN_ON) == 244);

// Posted, with wParam 1, when the stored settings have changed.
inline constexpr UINT WM_MONITOR_SETTINGS_CHANGED = 10135;
