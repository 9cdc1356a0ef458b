// The window with the settings of the automatic clean, for other modules of the suite. "CreateInterface" hands out
// one object for the whole process. It is used on the caller's UI thread, and every operation answers S_OK.
#pragma once

#include <windows.h>

#include <unknwn.h>

struct IAutoCleanSettingWnd : IUnknown {
  // Sets the UI engine up, for a process that does not host the clean page. Only the first call counts.
  virtual HRESULT STDMETHODCALLTYPE Initialize(DWORD, DWORD) = 0;
  // Lets go of the UI engine for good: no window can be shown afterwards.
  virtual HRESULT STDMETHODCALLTYPE Uninitialize() = 0;
  // Runs the window modally over `parent`. When one is open already, in any process, it only brings that to the top.
  virtual HRESULT STDMETHODCALLTYPE ShowSettingWnd(HWND parent, DWORD, DWORD, DWORD, DWORD, DWORD) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6(DWORD, DWORD, DWORD, DWORD, DWORD) = 0;
};
__CRT_UUID_DECL(IAutoCleanSettingWnd, 0xB5FF838C, 0xF81D, 0x4884, 0x8D, 0xCA, 0x69, 0xFA, 0x9D, 0x66, 0xD8, 0x27)
