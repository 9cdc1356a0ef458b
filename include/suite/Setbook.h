// Setbook.dll (install root): the suite's configuration module, from which we take an INI reader.
#pragma once

#include <windows.h>
#include <unknwn.h>

// A snapshot of one INI file: writes to the file show only after the next Load. Not thread-safe.
struct IIniReader : IUnknown {
  virtual HRESULT __stdcall Load(const wchar_t* path) = 0;
  virtual void __stdcall Clear() = 0;
  // Answers the number of characters stored, without the terminator; a longer value is cut.
  virtual DWORD __stdcall ReadText(const wchar_t* section, const wchar_t* key, const wchar_t* fallback, wchar_t* buffer,
                                   DWORD capacity) = 0;
  virtual int __stdcall ReadInt(const wchar_t* section, const wchar_t* key, int fallback) = 0;
};
__CRT_UUID_DECL(IIniReader, 0x2FB362F0, 0x9D46, 0x46AD, 0xA2, 0xEE, 0xF3, 0x2E, 0x96, 0xEB, 0xD0, 0x9B)

// Export "CreateObject".
using SetbookCreateObjectFn = HRESULT(__stdcall*)(REFIID id, void** object);
