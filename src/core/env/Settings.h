// Addresses, cookie domains and keys, from "Config\ZelkTidexSettings.ini" under the install root. Any thread.
// An address or host that is not set is empty, which turns its feature off. Keys are never shown or logged.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tidex {

class CSettings {
 public:
  explicit CSettings(const std::wstring& iniPath);

  // [Addresses] HomePage: the maker's home page.
  const std::wstring& HomePageUrl() const { return m_homePageUrl; }
  // [Addresses] CloudQuery: the configuration server's whole address, ending in "client/query2?".
  const std::wstring& CloudQueryUrl() const { return m_cloudQueryUrl; }
  // [Addresses] PollHost, EncyclopediaHost, SearchHost: host names, with a port where needed, without scheme or path.
  const std::wstring& PollHost() const { return m_pollHost; }
  const std::wstring& EncyclopediaHost() const { return m_encyclopediaHost; }
  const std::wstring& SearchHost() const { return m_searchHost; }

  // [CookieDomains] <item id>: the domain of a search engine's cookies. The id matches in any case.
  std::wstring CookieDomain(std::wstring_view itemId) const;

  // [Cloud] SigningKey: 32 hexadecimal digits; there is no built-in value.
  const std::wstring& SigningKey() const { return m_signingKey; }

  // [Login] AccountNumber, ModuleKey, ProductKey: for the account SDK, which is not set up without the two keys.
  const std::wstring& LoginAccountNumber() const { return m_loginAccountNumber; }
  const std::wstring& LoginModuleKey() const { return m_loginModuleKey; }
  const std::wstring& LoginProductKey() const { return m_loginProductKey; }

 private:
  std::wstring m_homePageUrl;
  std::wstring m_cloudQueryUrl;
  std::wstring m_pollHost;
  std::wstring m_encyclopediaHost;
  std::wstring m_searchHost;
  std::map<std::wstring, std::wstring> m_cookieDomains;  // by lower-case item id
  std::wstring m_signingKey;
  std::wstring m_loginAccountNumber;
  std::wstring m_loginModuleKey;
  std::wstring m_loginProductKey;
};

// Read once, at first use.
const CSettings& GetSettings();

}  // namespace tidex
