// The link to the account SDK, and the user it last reported. UI thread.
#pragma once

#include <suite/Keyring.h>

#include <optional>
#include <string>

#include "win/Com.h"

namespace tidex {

struct AccountRecord {
  std::wstring id;
  std::wstring name;
  std::wstring nickname;
  std::wstring email;
  std::wstring portrait;
  ComPtr<IAccountUser> user;
};

class CLoginHelper final : public IAccountCallbackW {
 public:
  // Does its work until it has succeeded once. E_FAIL, with nothing loaded, while the settings lack either key.
  HRESULT InitLoginSdk();

  // Nothing without the SDK, or when it does not know the user.
  std::optional<std::wstring> GetCookieText(const std::wstring& email, int accountType) const;
  // Null when logged out.
  IAccountUser* CurrentUser() const { return m_currentUser.Get(); }
  const AccountRecord& Record() const { return m_record; }

  DWORD STDMETHODCALLTYPE OnAccountEvent(AccountEvent event, LPARAM user, const wchar_t* text) override;

 private:
  void SetUpAccount();
  void OnLoggedIn(IAccountUser* user);

  ComPtr<IKeyringModule> m_module;
  ComPtr<IKeyringAccount> m_account;
  ComPtr<IAccountUser> m_currentUser;
  AccountRecord m_record;
};

// Every call tries the set-up again.
CLoginHelper& GetLoginHelper();

}  // namespace tidex
