#include "core/env/Settings.h"

#include "core/env/SuitePaths.h"
#include "win/Profile.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr wchar_t kAddresses[] = L"Addresses";
constexpr wchar_t kCookieDomains[] = L"CookieDomains";
constexpr wchar_t kCloud[] = L"Cloud";
constexpr wchar_t kLogin[] = L"Login";

}  // namespace

CSettings::CSettings(const std::wstring& iniPath)
    : m_homePageUrl(win::ReadProfileText(iniPath, kAddresses, L"HomePage")),
      m_cloudQueryUrl(win::ReadProfileText(iniPath, kAddresses, L"CloudQuery")),
      m_pollHost(win::ReadProfileText(iniPath, kAddresses, L"PollHost")),
      m_encyclopediaHost(win::ReadProfileText(iniPath, kAddresses, L"EncyclopediaHost")),
      m_searchHost(win::ReadProfileText(iniPath, kAddresses, L"SearchHost")),
      m_signingKey(win::ReadProfileText(iniPath, kCloud, L"SigningKey")),
      m_loginAccountNumber(win::ReadProfileText(iniPath, kLogin, L"AccountNumber")),
      // Mends two keys that were built into the code: like the signing key, they have no built-in values.
      m_loginModuleKey(win::ReadProfileText(iniPath, kLogin, L"ModuleKey")),
      m_loginProductKey(win::ReadProfileText(iniPath, kLogin, L"ProductKey")) {
  for (const std::wstring& itemId : win::ReadProfileKeyNames(iniPath, kCookieDomains)) {
    m_cookieDomains[win::ToLower(itemId)] = win::ReadProfileText(iniPath, kCookieDomains, itemId);
  }
}

std::wstring CSettings::CookieDomain(std::wstring_view itemId) const {
  const auto found = m_cookieDomains.find(win::ToLower(itemId));
  return found == m_cookieDomains.end() ? std::wstring() : found->second;
}

const CSettings& GetSettings() {
  static const CSettings settings(GetInstallPath(L"Config\\ZelkTidexSettings.ini"));
  return settings;
}

}  // namespace tidex
