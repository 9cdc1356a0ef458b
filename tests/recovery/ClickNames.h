// The click statistics that the stand-in services recorded, for the tests of the recovery windows.
#pragma once

#include <string>
#include <vector>

#include "kit/Journal.h"

namespace tidex::test {

// The names of the statistics that begin with `prefix`, oldest first.
inline std::vector<std::wstring> ClickNames(const std::wstring& prefix) {
  std::vector<std::wstring> names;
  for (const std::wstring& query : kit::Journal::Read(L"click")) {
    const size_t start = query.find(L"b=" + prefix);
    if (start != std::wstring::npos) names.push_back(query.substr(start + 2, query.find(L'&', start) - start - 2));
  }
  return names;
}

}  // namespace tidex::test
