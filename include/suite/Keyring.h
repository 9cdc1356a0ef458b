// Keyring.dll (the host program's folder): the account SDK. The numbers in the comments are table slots. UI thread.
#pragma once

#include <windows.h>

#include <oaidl.h>
#include <suite/ReservedSlots.h>

// The texts stay the user object's, and may be null.
struct IAccountUser : suite::ReservedSlots<IUnknown, 3, 29> {
  virtual const wchar_t* STDMETHODCALLTYPE GetId() = 0;  // 30
  SUITE_RESERVED_SLOT(31)
  virtual const wchar_t* STDMETHODCALLTYPE GetName() = 0;  // 32
  SUITE_RESERVED_SLOT(33)
  virtual const wchar_t* STDMETHODCALLTYPE GetEmail() = 0;  // 34
  SUITE_RESERVED_SLOT(35)
  SUITE_RESERVED_SLOT(36)
  SUITE_RESERVED_SLOT(37)
  SUITE_RESERVED_SLOT(38)
  SUITE_RESERVED_SLOT(39)
  virtual const wchar_t* STDMETHODCALLTYPE GetPortrait() = 0;  // 40
  SUITE_RESERVED_SLOT(41)
  SUITE_RESERVED_SLOT(42)
  SUITE_RESERVED_SLOT(43)
  virtual const wchar_t* STDMETHODCALLTYPE GetNickname() = 0;  // 44
  SUITE_RESERVED_SLOT(45)
  SUITE_RESERVED_SLOT(46)
  SUITE_RESERVED_SLOT(47)
  virtual const wchar_t* STDMETHODCALLTYPE GetCookieText() = 0;  // 48; "Q=...; T=...; S=...;"
};

enum class AccountEvent : int { LoggedIn = 1, LoggedOut = 2, Expired = 3, Query = 43 };

// Implemented by the SDK's client. `user` is an IAccountUser* for LoggedIn and a number for Query.
struct IAccountCallbackW {
  virtual DWORD STDMETHODCALLTYPE OnAccountEvent(AccountEvent event, LPARAM user, const wchar_t* text) = 0;

 protected:
  ~IAccountCallbackW() = default;
};

// What the module object and the account object have in common.
struct IKeyringObject : suite::ReservedSlots<IUnknown, 3, 3> {
  virtual HRESULT STDMETHODCALLTYPE SetProperty(int property, const VARIANT* value) = 0;  // 4
  virtual HRESULT STDMETHODCALLTYPE Initialize() = 0;                                     // 5
  SUITE_RESERVED_SLOT(6)
  virtual HRESULT STDMETHODCALLTYPE Uninitialize() = 0;  // 7
};

struct IKeyringModule : suite::ReservedSlots<IKeyringObject, 8, 13> {
  static constexpr int kPropertyKey = 20;

  virtual HRESULT STDMETHODCALLTYPE SetLastUser(IAccountUser* user) = 0;  // 14
  // With a reference; null when nobody of that address is known.
  virtual HRESULT STDMETHODCALLTYPE FindUser(const wchar_t* email, int accountType, IAccountUser** user) = 0;  // 15
  virtual HRESULT STDMETHODCALLTYPE SaveUser(IAccountUser* user) = 0;                                          // 16
};
__CRT_UUID_DECL(IKeyringModule, 0x3A6E0C51, 0x92D4, 0x4B7F, 0x8C, 0x15, 0x6D, 0x20, 0xE9, 0x47, 0xB3, 0x01)

// Asked of the module object.
struct IKeyringAccount : IKeyringObject {
  static constexpr int kPropertyWindowAlpha = 2;
  static constexpr int kPropertyFollowText = 3;
  static constexpr int kPropertyFollowAccount = 4;
  static constexpr int kPropertyTimeout = 10;
  static constexpr int kTextTitle = 200;
  static constexpr int kImageBackground = 2;

  virtual HRESULT STDMETHODCALLTYPE SetModule(IKeyringModule* module) = 0;                         // 8
  virtual HRESULT STDMETHODCALLTYPE SetCallback(IAccountCallbackW* callback, DWORD reserved) = 0;  // 9
  virtual HRESULT STDMETHODCALLTYPE SetProduct(const wchar_t* id, const wchar_t* key) = 0;         // 10
  SUITE_RESERVED_SLOT(11)
  virtual HRESULT STDMETHODCALLTYPE SetText(int text, const wchar_t* value) = 0;   // 12
  virtual HRESULT STDMETHODCALLTYPE SetImage(int image, const wchar_t* path) = 0;  // 13
};
__CRT_UUID_DECL(IKeyringAccount, 0xC682D70A, 0xB40B, 0x47D7, 0x88, 0xFE, 0xD9, 0x86, 0xF4, 0x33, 0x91, 0x66)

// Export "LoginGetModuleW".
using LoginGetModuleFn = HRESULT(__stdcall*)(IKeyringModule** module);
