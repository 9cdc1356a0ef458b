// The version of the software-icon package, read through the suite's mini-UI module. UI thread.
#pragma once

#include <string>

namespace tidex {

// Adds the package to the module's storage and answers the version in its "Ver.ini". Empty when that module is not
// loaded in the process or the package names no version.
std::wstring LoadSoftIconTheme(const std::wstring& packagePath);

}  // namespace tidex
