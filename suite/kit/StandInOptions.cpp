/*
 * Reads and writes one setting at a time in a single ini file, addressed by module and name; no
 * value is kept here between calls.
 */
#include "kit/StandInOptions.h"

#include "kit/SuitePaths.h"
#include "win/Files.h"
#include "win/Profile.h"
#include "win/Strings.h"

namespace kit::StandInOptions {
namespace {

std::wstring OptionsPath() {
  return SuitePath(L"Config\\StandIns.ini");
}

}  // namespace

std::wstring Text(const std::wstring& module, const std::wstring& name, const std::wstring& fallback) {
  return win::ReadProfileText(OptionsPath(), module, name, fallback);
}

// The fallback travels as decimal text, so a stored value and a missing one go through the same
// conversion.
int Number(const std::wstring& module, const std::wstring& name, int fallback) {
  return win::ToInt(Text(module, name, std::to_wstring(fallback)));
}

void Set(const std::wstring& module, const std::wstring& name, const std::wstring& value) {
  // The Config folder may not exist yet when the first value is set.
  win::CreateFolders(win::ParentPath(OptionsPath()));
  win::WriteProfileText(OptionsPath(), module, name, value);
}

void Clear() {
  DeleteFileW(OptionsPath().c_str());
}

}  // namespace kit::StandInOptions
