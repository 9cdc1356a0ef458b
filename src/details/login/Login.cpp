#include "details/login/Login.h"

#include <windows.h>
#include <shlwapi.h>
#include <suite/Gatepass.h>
#include <wininet.h>

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "details/login/LoginHelper.h"
#include "details/login/ShareData.h"
#include "win/Format.h"
#include "win/Handles.h"
#include "win/Module.h"

namespace tidex {
namespace {

constexpr int kLoginClientId = 1401;
constexpr int kLoginWindowMode = 4;

std::wstring UrlPart(const std::wstring& address, URL_PART part) {
  wchar_t text[INTERNET_MAX_URL_LENGTH];
  DWORD length = std::size(text);
  return UrlGetPartW(address.c_str(), text, &length, part, 0) == S_OK ? text : L"";
}

// Tried again at each call until it succeeds; the module then stays loaded.
IZelkLoginMgr* LoadLoginMgr() {
  static IZelkLoginMgr* manager = nullptr;
  if (manager) return manager;
  win::UniqueModule module(LoadSiblingLibrary(GetInstallPath(L"utils\\Gatepass.dll")));
  if (const auto create = win::GetExport<CreateZelkLoginMgrFn>(module.get(), "CreateZelkLoginMgr")) {
    manager = create(0, 0);
  }
  if (manager) module.release();
  return manager;
}

}  // namespace

bool IsLoginEventPresent() {
  const std::wstring name = win::Format(kLoginEventFormat, kLoginProduct);
  const win::UniqueHandle event(CreateEventW(nullptr, FALSE, FALSE, name.c_str()));
  return event && GetLastError() == ERROR_ALREADY_EXISTS;
}

std::wstring FindCookieValue(const std::wstring& cookieText, const std::wstring& name) {
  const size_t key = cookieText.find(name + L'=');
  const size_t end = cookieText.find(L';', key);
  if (end == cookieText.npos) return {};
  const size_t start = key + name.size() + 1;
  return cookieText.substr(start, end - start);
}

bool SetUrlCookie(const std::wstring& address, const wchar_t* name, const std::wstring& value) {
  const std::wstring site =
      win::Format(L"%s://%s/", UrlPart(address, URL_PART_SCHEME), UrlPart(address, URL_PART_HOSTNAME));
  return InternetSetCookieW(site.c_str(), name, value.c_str());
}

void SetLoginCookies(const std::wstring& address) {
  const int accountType = GetShareAccountType().value_or(0);
  const std::wstring email = GetShareRealEmail().value_or(L"");
  const auto cookieText = GetLoginHelper().GetCookieText(email, accountType);
  if (!cookieText) return;
  for (const wchar_t* name : {L"Q", L"T", L"S"}) SetUrlCookie(address, name, FindCookieValue(*cookieText, name));
}

void ShowLoginWindow(const wchar_t* resultWindowClass) {
  IZelkLoginMgr* const manager = IsLoginEventPresent() ? nullptr : LoadLoginMgr();
  if (!manager) return;
  manager->SetResultWindow(kLoginProduct, kLoginClientId, resultWindowClass, 0, 0);
  manager->ShowLoginWindow(L"PluginCleaner", FindWindowW(resultWindowClass, nullptr), kLoginWindowMode, 0);
}

}  // namespace tidex
