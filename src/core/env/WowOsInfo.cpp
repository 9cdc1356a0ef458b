#include "core/env/WowOsInfo.h"

#include <utility>

#include "win/Handles.h"

namespace tidex {

CWowOsInfo::CWowOsInfo() {
  if (!IsWow64Process(GetCurrentProcess(), &m_isWow64)) m_isWow64 = FALSE;
}

ComPtr<IWowOsInfo> CWowOsInfo::GetInstance() {
  static const ComPtr<IWowOsInfo> instance(new CWowOsInfo);
  return instance;
}

BOOL CWowOsInfo::DisableFsRedirection(void** oldValue) {
  return oldValue && m_isWow64 && Wow64DisableWow64FsRedirection(oldValue);
}

BOOL CWowOsInfo::RevertFsRedirection(void* oldValue) {
  return m_isWow64 && Wow64RevertWow64FsRedirection(oldValue);
}

bool IsWow64() {
  return CWowOsInfo::GetInstance()->IsWow64();
}

CScopedFsRedirectionOff::CScopedFsRedirectionOff() {
  if (IsWow64()) m_succeeded = m_isOff = CWowOsInfo::GetInstance()->DisableFsRedirection(&m_oldValue);
}

bool CScopedFsRedirectionOff::Revert() {
  return !std::exchange(m_isOff, false) || CWowOsInfo::GetInstance()->RevertFsRedirection(m_oldValue);
}

uint64_t GetFileSizeNoRedirect(const std::wstring& path) {
  const CScopedFsRedirectionOff redirectionOff;
  WIN32_FIND_DATAW entry;
  const win::UniqueFindHandle search(FindFirstFileW(path.c_str(), &entry));
  return search ? uint64_t{entry.nFileSizeHigh} << 32 | entry.nFileSizeLow : 0;
}

}  // namespace tidex
