// Running as a 32-bit process on 64-bit Windows: the test, and file-system redirection. Any thread.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <cstdint>
#include <string>

#include "win/Com.h"

struct IWowOsInfo : IUnknown {
  virtual BOOL __stdcall IsWow64() = 0;
  // Both act on the calling thread, and answer FALSE outside WOW64.
  virtual BOOL __stdcall DisableFsRedirection(void** oldValue) = 0;
  virtual BOOL __stdcall RevertFsRedirection(void* oldValue) = 0;
};
__CRT_UUID_DECL(IWowOsInfo, 0x4F8218C8, 0x1024, 0x4182, 0xAF, 0xB3, 0xAA, 0xC4, 0x2E, 0x65, 0x39, 0x47)

namespace tidex {

class CWowOsInfo : public win::CComObject<IWowOsInfo> {
 public:
  static ComPtr<IWowOsInfo> GetInstance();

  BOOL __stdcall IsWow64() override { return m_isWow64; }
  BOOL __stdcall DisableFsRedirection(void** oldValue) override;
  BOOL __stdcall RevertFsRedirection(void* oldValue) override;

 private:
  CWowOsInfo();

  BOOL m_isWow64 = FALSE;
};

bool IsWow64();

// Switches the calling thread's redirection off for a scope; does nothing outside WOW64.
// No library may be loaded inside the scope: the loader would pick the 64-bit file.
class CScopedFsRedirectionOff {
 public:
  CScopedFsRedirectionOff();
  ~CScopedFsRedirectionOff() { Revert(); }
  CScopedFsRedirectionOff(const CScopedFsRedirectionOff&) = delete;
  CScopedFsRedirectionOff& operator=(const CScopedFsRedirectionOff&) = delete;

  // False when redirection is in force and could not be switched off.
  bool Succeeded() const { return m_succeeded; }
  // Ends the scope early; false when redirection could not be switched back on.
  bool Revert();

 private:
  void* m_oldValue = nullptr;
  bool m_isOff = false;
  bool m_succeeded = true;
};

// The size that a directory search lists, with redirection off; 0 when nothing is found.
uint64_t GetFileSizeNoRedirect(const std::wstring& path);

}  // namespace tidex
