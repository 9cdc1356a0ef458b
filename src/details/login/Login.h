// The suite's account as a web page needs it: whether it is logged in, its cookies, and the login window. A missing
// module makes each of them do nothing. UI thread.
#pragma once

#include <string>

namespace tidex {

bool IsLoginEventPresent();

// The text from behind the first "<name>=" to the next ";". Empty when either is missing.
std::wstring FindCookieValue(const std::wstring& cookieText, const std::wstring& name);
// Sets the cookie for the address's scheme and host.
bool SetUrlCookie(const std::wstring& address, const wchar_t* name, const std::wstring& value);
void SetLoginCookies(const std::wstring& address);

// Unless the account is logged in. The window of the given class owns the login window and hears the result.
void ShowLoginWindow(const wchar_t* resultWindowClass);

}  // namespace tidex
