// What we expect of Hubcore.dll, which keeps the user-experience log. UI thread only.
#pragma once

#include <windows.h>

#include <unknwn.h>

struct UELogOpenRecord {
  DWORD size = sizeof(UELogOpenRecord);
  wchar_t product[256] = {};
  wchar_t module[256] = {};
  wchar_t folder[520] = {};
};
static_assert(sizeof(UELogOpenRecord) == 2068);

struct IUELog : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Open(const UELogOpenRecord* record) = 0;
  virtual void STDMETHODCALLTYPE Reserved4() {}
  virtual HRESULT STDMETHODCALLTYPE Close() = 0;
  virtual HRESULT STDMETHODCALLTYPE Write(const wchar_t* text) = 0;
  virtual void STDMETHODCALLTYPE Reserved7() {}
  // Submits what was written.
  virtual HRESULT STDMETHODCALLTYPE Finish() = 0;
};
__CRT_UUID_DECL(IUELog, 0x51EB7516, 0x13A7, 0x4C7F, 0xA5, 0x78, 0x8B, 0xCD, 0x62, 0x95, 0xFA, 0xCC)

// The export "CreateObject".
using HubcoreCreateObjectFn = HRESULT(WINAPI*)(REFIID iid, void** object);
