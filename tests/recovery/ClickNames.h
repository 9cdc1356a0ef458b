// The click statistics that the stand-in services recorded, for the tests of the recovery windows.
#pragma once

#include <string>
#include <vector>

#include "support/CleanPageUser.h"

namespace tidex::test {

// The names of the statistics that begin with `prefix`, oldest first.
inline std::vector<std::wstring> ClickNames(const std::wstring& prefix) {
  std::vector<std::wstring> names = ReadClicks();
  std::erase_if(names, [&prefix](const std::wstring& name) { return !name.starts_with(prefix); });
  return names;
}

}  // namespace tidex::test
