// Sharekit.dll (install root or the host program's folder): the suite's common services.
// Its objects belong to the module, live as long as it does and may be called from any thread.
#pragma once

#include <windows.h>

struct ICommonServices {
  virtual void __stdcall Reserved0() {}
  virtual void __stdcall Reserved1() {}
  // The text that names this product in cloud queries.
  virtual BOOL __stdcall GetModuleText(wchar_t* buffer, DWORD capacity) = 0;
  virtual void __stdcall Reserved3() {}
  virtual void __stdcall Reserved4() {}
  virtual BOOL __stdcall IsCloudQueryAllowed() = 0;
  virtual void __stdcall Reserved6() {}
  virtual void __stdcall Reserved7() {}
  virtual void __stdcall Reserved8() {}
  virtual void __stdcall Reserved9() {}
  virtual void __stdcall Reserved10() {}
  virtual void __stdcall Reserved11() {}
  virtual void __stdcall Reserved12() {}
  virtual void __stdcall Reserved13() {}
  virtual BOOL __stdcall RestartComputer() = 0;

 protected:
  ~ICommonServices() = default;
};

struct ISystemQuery {
  virtual void __stdcall Reserved0() {}
  virtual void __stdcall Reserved1() {}
  virtual void __stdcall Reserved2() {}
  virtual void __stdcall Reserved3() {}
  virtual void __stdcall Reserved4() {}
  virtual void __stdcall Reserved5() {}
  virtual void __stdcall Reserved6() {}
  virtual void __stdcall Reserved7() {}
  virtual void __stdcall Reserved8() {}
  virtual void __stdcall Reserved9() {}
  virtual void __stdcall Reserved10() {}
  virtual void __stdcall Reserved11() {}
  virtual void __stdcall Reserved12() {}
  virtual void __stdcall Reserved13() {}
  virtual void __stdcall Reserved14() {}
  virtual void __stdcall Reserved15() {}
  virtual void __stdcall Reserved16() {}
  virtual void __stdcall Reserved17() {}
  // Whether `name` (`length` characters) denotes the running system.
  virtual BOOL __stdcall IsRunningSystem(const wchar_t* name, DWORD length) = 0;

 protected:
  ~ISystemQuery() = default;
};

struct ISharekit {
  virtual ICommonServices* __stdcall GetCommonServices() = 0;
  virtual void __stdcall Reserved1() {}
  virtual ISystemQuery* __stdcall GetSystemQuery() = 0;

 protected:
  ~ISharekit() = default;
};

// Export "GetSharekitInstance".
using GetSharekitInstanceFn = ISharekit*(__stdcall*)();
// Export "CheckUpdate": sends one click statistic.
using CheckUpdateFn = BOOL(__stdcall*)(const wchar_t* query);
