// What we expect of Statbox.dll, which counts how the suite is used. UI thread only.
#pragma once

#include <windows.h>

#include <unknwn.h>

struct IUsageData : IUnknown {
  virtual void STDMETHODCALLTYPE Reserved3() {}
  virtual void STDMETHODCALLTYPE Reserved4() {}
  virtual void STDMETHODCALLTYPE Reserved5() {}
  virtual void STDMETHODCALLTYPE Reserved6() {}
  virtual void STDMETHODCALLTYPE Reserved7() {}
  virtual void STDMETHODCALLTYPE Reserved8() {}
  virtual void STDMETHODCALLTYPE Reserved9() {}
  virtual void STDMETHODCALLTYPE Reserved10() {}
  virtual void STDMETHODCALLTYPE Reserved11() {}
  virtual void STDMETHODCALLTYPE Reserved12() {}
  virtual void STDMETHODCALLTYPE Reserved13() {}
  virtual void STDMETHODCALLTYPE Reserved14() {}
  virtual void STDMETHODCALLTYPE Reserved15() {}
  virtual int STDMETHODCALLTYPE SendEvent(int number) = 0;
};
__CRT_UUID_DECL(IUsageData, 0x73BC38E2, 0xE346, 0x4C19, 0xBD, 0x75, 0xEF, 0xD5, 0xB1, 0x97, 0x61, 0x1B)

// The export "CreateInterface".
using StatboxCreateInterfaceFn = HRESULT(WINAPI*)(REFIID iid, void** object);
