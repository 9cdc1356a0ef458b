// Utils\Shareslot.dll: values that the suite's processes share. The numbers in the comments are table slots.
#pragma once

#include <windows.h>

#include <suite/ReservedSlots.h>

struct IShareDataOpener {
  virtual BOOL STDMETHODCALLTYPE Open(const wchar_t* product, int reserved) = 0;  // 0
};

// Lives as long as the module. A key is "<product>.<name>".
struct IShareData : suite::ReservedSlots<IShareDataOpener, 1, 9> {
  virtual BOOL STDMETHODCALLTYPE GetInt(const wchar_t* key, int* value, BOOL lock) = 0;                    // 10
  virtual BOOL STDMETHODCALLTYPE GetText(const wchar_t* key, wchar_t* buffer, int length, BOOL lock) = 0;  // 11
};

// Export "CreateShareData".
using CreateShareDataFn = IShareData*(__stdcall*)(int, int);
