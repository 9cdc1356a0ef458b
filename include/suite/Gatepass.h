// Utils\Gatepass.dll: the suite's login manager. The numbers in the comments are table slots. UI thread.
#pragma once

#include <windows.h>

#include <suite/ReservedSlots.h>

// Exists while the suite's account is logged in; "%s" is the product.
inline constexpr wchar_t kLoginEventFormat[] = L"{51799B20-2102-4b13-BA0F-681BA45B8FCA}_gatepass_%s";

// The WM_COPYDATA that the result window gets.
inline constexpr ULONG_PTR COPYDATA_LOGIN_CHANGED = 4001;
struct LoginChangedRecord {
  static constexpr DWORD kLoggedIn = 10;

  DWORD reserved;
  DWORD change;
};

// Lives as long as the module.
struct IZelkLoginMgr : suite::ReservedSlots<suite::NoSlots, 0, 1> {
  virtual BOOL STDMETHODCALLTYPE ShowLoginWindow(const wchar_t* caller, HWND owner, int mode, int reserved) = 0;  // 2
  SUITE_RESERVED_SLOT(3)
  SUITE_RESERVED_SLOT(4)
  SUITE_RESERVED_SLOT(5)
  virtual BOOL STDMETHODCALLTYPE SetResultWindow(const wchar_t* product, int clientId, const wchar_t* windowClass, int,
                                                 int) = 0;  // 6
};

// Export "CreateZelkLoginMgr".
using CreateZelkLoginMgrFn = IZelkLoginMgr*(__stdcall*)(int, int);
