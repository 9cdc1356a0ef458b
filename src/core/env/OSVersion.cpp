/*
 * Works out the Windows version by asking GetVersionEx, ntdll and the kernel's file in turn,
 * keeping the highest answer. COSVersionCheck stores the result of the first computation, and
 * GetOSVersion and IsVistaOrLater read it through the single instance.
 */
#include "core/env/OSVersion.h"

#include <algorithm>
#include <cstring>

#include "core/env/FileVersion.h"
#include "core/env/WowOsInfo.h"
#include "win/Files.h"
#include "win/Module.h"

namespace tidex {
namespace {

constexpr DWORD kWindowsXpMajor = 5;

// Makes versions comparable as one number: 6.1 is 61, 6.3 is 63 and 10.0 is 100. The order holds
// while minor numbers stay below 10.
constexpr DWORD Rank(DWORD major, DWORD minor) {
  return major * 10 + minor;
}

DWORD Rank(const OSVERSIONINFOEXW& version) {
  return Rank(version.dwMajorVersion, version.dwMinorVersion);
}

OSVERSIONINFOEXW AskNtdll() {
  OSVERSIONINFOEXW version{.dwOSVersionInfoSize = sizeof(version)};
  using RtlGetVersionFn = LONG(__stdcall*)(OSVERSIONINFOEXW*);
  // Without the export the version stays 0.0, which cannot outrank the first answer.
  if (const auto query = win::GetExport<RtlGetVersionFn>(GetModuleHandleW(L"ntdll"), "RtlGetVersion")) query(&version);
  return version;
}

std::optional<VS_FIXEDFILEINFO> ReadKernelFileInfo() {
  wchar_t windows[MAX_PATH] = {};
  if (!GetSystemWindowsDirectoryW(windows, MAX_PATH)) return std::nullopt;
  // In a 32-bit process on 64-bit Windows, System32 is redirected to SysWOW64; SysNative reaches
  // the real folder.
  return ReadFixedFileInfo(win::JoinPath(windows, IsWow64() ? L"SysNative\\ntoskrnl.exe" : L"System32\\ntoskrnl.exe"));
}

// A missing manifest lowers the first answer and a compatibility mode the second; the kernel's file cannot lie.
std::optional<OSVERSIONINFOEXW> ComputeVersion() {
  OSVERSIONINFOEXW version{.dwOSVersionInfoSize = sizeof(version)};
  GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&version));
  if (version.dwMajorVersion == kWindowsXpMajor && IsWow64()) return version;  // it has no SysNative

  if (const OSVERSIONINFOEXW native = AskNtdll(); Rank(native) > Rank(version)) version = native;

  const std::optional<VS_FIXEDFILEINFO> kernel = ReadKernelFileInfo();
  if (!kernel) return std::nullopt;
  // Only a higher rank replaces anything, so on a tie the earlier build number stays. The service
  // pack fields are never taken from the file.
  if (Rank(HIWORD(kernel->dwFileVersionMS), LOWORD(kernel->dwFileVersionMS)) > Rank(version)) {
    version.dwMajorVersion = HIWORD(kernel->dwFileVersionMS);
    version.dwMinorVersion = LOWORD(kernel->dwFileVersionMS);
    version.dwBuildNumber = HIWORD(kernel->dwFileVersionLS);
  }
  return version;
}

}  // namespace

COSVersionCheck::COSVersionCheck() : m_version(ComputeVersion()) {}

const COSVersionCheck& COSVersionCheck::GetInstance() {
  static const COSVersionCheck instance;
  return instance;
}

std::optional<OSVERSIONINFOEXW> COSVersionCheck::Get() const {
  return m_version ? m_version : ComputeVersion();
}

bool GetOSVersion(OSVERSIONINFOEXW& version) {
  std::optional<OSVERSIONINFOEXW> found = COSVersionCheck::GetInstance().Get();
  if (!found) return false;
  // The copy below also covers the size field, so the caller's value is put in first to survive
  // it.
  found->dwOSVersionInfoSize = version.dwOSVersionInfoSize;
  // A caller that sets 276, the size of OSVERSIONINFOW, gets no service pack numbers written.
  std::memcpy(&version, &*found, std::min<size_t>(version.dwOSVersionInfoSize, sizeof(version)));
  return true;
}

bool IsVistaOrLater() {
  OSVERSIONINFOEXW version{.dwOSVersionInfoSize = sizeof(version)};
  return GetOSVersion(version) && version.dwMajorVersion > kWindowsXpMajor;
}

}  // namespace tidex
