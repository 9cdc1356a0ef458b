// Stands in for the account SDK. It knows one user, whose address and cookies are among its
// options, and journals how it was set up, but never a key: a key other than the one its options name is journalled
// as refused.
#include <suite/Keyring.h>

#include "kit/Journal.h"
#include "kit/StandInOptions.h"
#include "win/Com.h"
#include "win/Format.h"
#include "win/Guard.h"

namespace {

template <class... Arguments>
HRESULT Record(const wchar_t* format, const Arguments&... arguments) {
  win::Guard([&] { kit::Journal::Write(L"account", win::Format(format, arguments...)); });
  return S_OK;
}

bool IsKnownKey(const wchar_t* option, const wchar_t* key) {
  return win::Guard(false, [&] {
    const std::wstring known = kit::StandInOptions::Text(L"Keyring", option);
    return !known.empty() && key && known == key;
  });
}

class CUser final : public IAccountUser {
 public:
  STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }

  const wchar_t* STDMETHODCALLTYPE GetId() override { return L"1"; }
  const wchar_t* STDMETHODCALLTYPE GetName() override { return email.c_str(); }
  const wchar_t* STDMETHODCALLTYPE GetEmail() override { return email.c_str(); }
  const wchar_t* STDMETHODCALLTYPE GetPortrait() override { return nullptr; }
  const wchar_t* STDMETHODCALLTYPE GetNickname() override { return nullptr; }
  const wchar_t* STDMETHODCALLTYPE GetCookieText() override { return cookies.c_str(); }

  std::wstring email;
  std::wstring cookies;
};

class CAccount final : public win::CComObject<IKeyringAccount> {
  STDMETHODIMP SetProperty(int property, const VARIANT*) override { return Record(L"property %d", property); }
  STDMETHODIMP Initialize() override { return Record(L"initialize"); }
  STDMETHODIMP Uninitialize() override { return S_OK; }
  STDMETHODIMP SetModule(IKeyringModule*) override { return Record(L"module"); }
  STDMETHODIMP SetCallback(IAccountCallbackW*, DWORD) override { return Record(L"callback"); }
  STDMETHODIMP SetProduct(const wchar_t* id, const wchar_t* key) override {
    return IsKnownKey(L"ProductKey", key) ? Record(L"product %s", id) : Record(L"product %s refused", id);
  }
  STDMETHODIMP SetText(int text, const wchar_t* value) override { return Record(L"text %d %s", text, value); }
  STDMETHODIMP SetImage(int image, const wchar_t*) override { return Record(L"image %d", image); }
};

class CModule final : public win::CComObject<IKeyringModule> {
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    return iid == __uuidof(IKeyringAccount) ? m_account->QueryInterface(iid, object)
                                            : CComObject::QueryInterface(iid, object);
  }

  STDMETHODIMP SetProperty(int property, const VARIANT* value) override {
    if (property == kPropertyKey && !(value && value->vt == VT_BSTR && IsKnownKey(L"ModuleKey", value->bstrVal))) {
      return Record(L"module property %d refused", property);
    }
    return Record(L"module property %d", property);
  }
  STDMETHODIMP Initialize() override { return Record(L"module initialize"); }
  STDMETHODIMP Uninitialize() override { return S_OK; }
  STDMETHODIMP SetLastUser(IAccountUser*) override { return Record(L"last user"); }
  STDMETHODIMP SaveUser(IAccountUser*) override { return Record(L"save user"); }

  STDMETHODIMP FindUser(const wchar_t* email, int, IAccountUser** user) override {
    return win::GuardHResult([&] {
      m_user.email = kit::StandInOptions::Text(L"Keyring", L"Email");
      m_user.cookies = kit::StandInOptions::Text(L"Keyring", L"Cookies");
      *user = !m_user.email.empty() && m_user.email == email ? &m_user : nullptr;
      return *user ? S_OK : S_FALSE;
    });
  }

  const ComPtr<CAccount> m_account = win::MakeCom<CAccount>();
  CUser m_user;
};

}  // namespace

extern "C" HRESULT __stdcall LoginGetModuleW(IKeyringModule** module) {
  return win::GuardHResult([&] {
    *module = win::MakeCom<CModule>().Detach();
    return S_OK;
  });
}
