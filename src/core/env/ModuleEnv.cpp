/*
 * Holds the install root and a Windows 8 flag, which Init fills and the getters copy out under the
 * same lock. RestartComputer does not depend on Init: it fetches the suite's services itself,
 * trying the install root before the host.
 */
#include "core/env/ModuleEnv.h"

#include "core/env/OSVersion.h"
#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "win/Strings.h"

namespace tidex {

bool CModuleEnv::Init() {
  constexpr std::pair<DWORD, DWORD> kWindows8{6, 2};
  const std::optional<OSVERSIONINFOEXW> version = COSVersionCheck::GetInstance().Get();
  const std::scoped_lock lock(m_lock);
  m_installRoot = GetInstallRoot();
  // Pairs compare the major number first: 6.1 gives false, 6.2 and 10.0 give true. An unknown
  // version gives false.
  m_isWindows8OrLater = version && std::pair(version->dwMajorVersion, version->dwMinorVersion) >= kWindows8;
  return !m_installRoot.empty();
}

std::wstring CModuleEnv::InstallRoot() const {
  const std::scoped_lock lock(m_lock);
  return m_installRoot;
}

bool CModuleEnv::IsWindows8OrLater() const {
  const std::scoped_lock lock(m_lock);
  return m_isWindows8OrLater;
}

std::optional<std::wstring> CModuleEnv::Utf8ToWide(std::string_view utf8) {
  if (!utf8.data()) return std::nullopt;
  // Without a zero byte find returns npos, and substr then keeps the whole text.
  return win::FromUtf8(utf8.substr(0, utf8.find('\0')));
}

bool CModuleEnv::RestartComputer() {
  ISharekit* instance = nullptr;
  {
    const std::scoped_lock lock(m_lock);
    instance = LoadSharekitFromInstallRoot();
  }
  if (!instance) instance = LoadSharekitFromHost();
  ICommonServices* const services = GetCommonServices(instance);
  return services && services->RestartComputer();
}

CModuleEnv& GetModuleEnv() {
  static CModuleEnv env;
  return env;
}

}  // namespace tidex
