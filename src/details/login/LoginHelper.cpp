#include "details/login/LoginHelper.h"

#include "core/env/Settings.h"
#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "win/Guard.h"
#include "win/Handles.h"
#include "win/Module.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr long kTimeout = 10;
constexpr ULONG kOpaque = 255;
constexpr DWORD kQueryAccepted = 0x1960001;

void SetProperty(IKeyringObject& object, int property, const _variant_t& value) {
  object.SetProperty(property, &value);
}

}  // namespace

HRESULT CLoginHelper::InitLoginSdk() {
  if (m_module) return S_OK;
  // Mends two keys built into the code: they are settings now, and without them the login is off.
  if (GetSettings().LoginModuleKey().empty() || GetSettings().LoginProductKey().empty()) return E_FAIL;
  win::UniqueModule library(LoadSiblingLibrary(GetHostPath(L"Keyring.dll")));
  const auto getModule = win::GetExport<LoginGetModuleFn>(library.get(), "LoginGetModuleW");
  ComPtr<IKeyringModule> module;
  if (!getModule || FAILED(getModule(module.GetAddressOf())) || !module) return E_FAIL;
  if (FAILED(module->Initialize())) {
    module->Uninitialize();
    return E_FAIL;
  }
  // The SDK keeps a pointer to this object from now on, so neither module may go.
  library.release();
  win::PinCurrentModule();

  m_module = module;
  SetProperty(*m_module.Get(), IKeyringModule::kPropertyKey, GetSettings().LoginModuleKey().c_str());
  m_account = win::QueryAs<IKeyringAccount>(m_module.Get());
  if (m_account) SetUpAccount();
  return S_OK;
}

void CLoginHelper::SetUpAccount() {
  IKeyringAccount& account = *m_account.Get();
  account.Initialize();
  account.SetModule(m_module.Get());
  account.SetCallback(this, 0);
  account.SetProduct(L"Zelksystem_repair", GetSettings().LoginProductKey().c_str());
  SetProperty(account, account.kPropertyTimeout, _variant_t(kTimeout, VT_I4));
  SetProperty(account, account.kPropertyFollowText, L"关注Rescuro");
  SetProperty(account, account.kPropertyFollowAccount, GetSettings().LoginAccountNumber().c_str());
  account.SetImage(account.kImageBackground, GetHostPath(L"..\\Wardel\\skin\\navmend\\login_popup_bkg1.png").c_str());
  account.SetText(account.kTextTitle, L"Rescuro登录");
  SetProperty(account, account.kPropertyWindowAlpha, kOpaque);
}

std::optional<std::wstring> CLoginHelper::GetCookieText(const std::wstring& email, int accountType) const {
  ComPtr<IAccountUser> user;
  if (m_module) m_module->FindUser(email.c_str(), accountType, user.GetAddressOf());
  if (!user) return std::nullopt;
  return std::wstring(win::ViewOrEmpty(user->GetCookieText()));
}

DWORD CLoginHelper::OnAccountEvent(AccountEvent event, LPARAM user, const wchar_t*) {
  switch (event) {
    case AccountEvent::LoggedIn:
      if (m_module) win::Guard([&] { OnLoggedIn(reinterpret_cast<IAccountUser*>(user)); });
      return 0;
    case AccountEvent::LoggedOut:
    case AccountEvent::Expired:
      m_currentUser.Reset();
      return 0;
    case AccountEvent::Query:
      return user == 1 ? kQueryAccepted : 0;
  }
  return 0;
}

void CLoginHelper::OnLoggedIn(IAccountUser* user) {
  m_record.user = m_currentUser = user;
  if (!user) return;
  m_module->SaveUser(user);
  m_module->SetLastUser(user);
  m_record.id = win::ViewOrEmpty(user->GetId());
  m_record.name = win::ViewOrEmpty(user->GetName());
  m_record.nickname = win::ViewOrEmpty(user->GetNickname());
  m_record.email = win::ViewOrEmpty(user->GetEmail());
  m_record.portrait = win::ViewOrEmpty(user->GetPortrait());
}

CLoginHelper& GetLoginHelper() {
  // Mends a release into an SDK that may be unloaded first at exit: the helper is never freed.
  static CLoginHelper& helper = *new CLoginHelper;
  helper.InitLoginSdk();
  return helper;
}

}  // namespace tidex
