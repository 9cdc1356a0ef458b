// The commands with which the host sends the user to the page, as plain values. Case does not matter in any of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tidex {

enum class NavigationKind {
  Unknown,
  Named,             // one of the page's fixed names; it always starts a scan
  CommandLine,       // a command line that names the page, and perhaps something to scan
  OtherCommandLine,  // a command line for some other page
};

struct NavigationCommand {
  NavigationKind kind = NavigationKind::Unknown;
  std::vector<std::wstring> componentsToScan;  // empty when no scan is to start
};

NavigationCommand ParseNavigationCommand(std::wstring_view name);

// The value of the command's last "/src=" in lower case: where the user came from, for the click statistics. Empty
// without one.
std::wstring ParseClickSource(std::wstring_view name);

}  // namespace tidex
