#include "details/browser/ExpandFuncs.h"

#include <algorithm>

#include "core/env/ShellOpeners.h"
#include "details/login/Login.h"
#include "resource.h"
#include "win/Strings.h"

namespace tidex {
namespace {

// Mends any text of the page reaching the system opener: only web addresses are opened.
// The address ends up on a browser's command line, where a quote would end it and begin a switch.
bool IsWebAddress(std::wstring_view text) {
  return (win::StartsWithNoCase(text, L"http://") || win::StartsWithNoCase(text, L"https://")) &&
         std::ranges::none_of(text, [](wchar_t character) { return character < L' ' || character == L'"'; });
}

}  // namespace

VARIANT_BOOL COpenUrl::Call(const win::CDispatchArguments& arguments) {
  if (arguments.Count() != 1 || arguments[0].vt != VT_BSTR) return FALSE;
  const std::wstring address = win::FromBstr(arguments[0].bstrVal);
  return IsWebAddress(address) ? LOWORD(OpenUrlThroughToolbelt(address)) : FALSE;
}

VARIANT_BOOL COpenLoginDlg::Call(const win::CDispatchArguments&) {
  ShowLoginWindow(PLUGIN_VOTE_WINDOW_CLASS);
  return FALSE;
}

VARIANT_BOOL CLoginStatus::Call(const win::CDispatchArguments&) {
  return IsLoginEventPresent();
}

}  // namespace tidex
