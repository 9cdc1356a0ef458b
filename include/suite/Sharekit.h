// Sharekit.dll (install root or the host program's folder): the suite's common services.
// Its objects belong to the module, live as long as it does and may be called from any thread.
#pragma once

#include <windows.h>

#include <suite/ReservedSlots.h>

struct ICommonServices : suite::ReservedSlots<suite::NoSlots, 0, 1> {
  // The text that names this product in cloud queries.
  virtual BOOL __stdcall GetModuleText(wchar_t* buffer, DWORD capacity) = 0;
  SUITE_RESERVED_SLOT(3)
  SUITE_RESERVED_SLOT(4)
  virtual BOOL __stdcall IsCloudQueryAllowed() = 0;
  SUITE_RESERVED_SLOT(6)
  SUITE_RESERVED_SLOT(7)
  SUITE_RESERVED_SLOT(8)
  SUITE_RESERVED_SLOT(9)
  SUITE_RESERVED_SLOT(10)
  SUITE_RESERVED_SLOT(11)
  SUITE_RESERVED_SLOT(12)
  SUITE_RESERVED_SLOT(13)
  virtual BOOL __stdcall RestartComputer() = 0;

 protected:
  ~ICommonServices() = default;
};

struct ISystemQuery : suite::ReservedSlots<suite::NoSlots, 0, 17> {
  // Whether `name` (`length` characters) denotes the running system.
  virtual BOOL __stdcall IsRunningSystem(const wchar_t* name, DWORD length) = 0;

 protected:
  ~ISystemQuery() = default;
};

struct ISharekit {
  virtual ICommonServices* __stdcall GetCommonServices() = 0;
  SUITE_RESERVED_SLOT(1)
  virtual ISystemQuery* __stdcall GetSystemQuery() = 0;

 protected:
  ~ISharekit() = default;
};

// Export "GetSharekitInstance".
using GetSharekitInstanceFn = ISharekit*(__stdcall*)();
// Export "CheckUpdate": sends one click statistic.
using CheckUpdateFn = BOOL(__stdcall*)(const wchar_t* query);
