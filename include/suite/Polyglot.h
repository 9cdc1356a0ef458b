// Polyglot.dll (install root): the suite's localisation module.
#pragma once

#include <windows.h>

#include <suite/ReservedSlots.h>

// Belongs to the module and lives as long as it does.
struct II18N : suite::ReservedSlots<suite::NoSlots, 0, 3> {
  virtual LANGID __stdcall GetCurrentLanguage() = 0;
  SUITE_RESERVED_SLOT(5)
  SUITE_RESERVED_SLOT(6)
  // The short code of the current language, such as "chs".
  virtual BOOL __stdcall GetLanguageCode(wchar_t* buffer, DWORD capacity) = 0;
  virtual void __stdcall SetBaseFolder(const wchar_t* folder) = 0;
  // Where the localised resources of `modulePath` would lie; the file need not exist.
  virtual BOOL __stdcall GetResourcePath(const wchar_t* modulePath, LANGID language, DWORD flags, wchar_t* buffer,
                                         DWORD capacity) = 0;

 protected:
  ~II18N() = default;
};

// Export "CreateI18N".
using CreateI18NFn = II18N*(__stdcall*)();
