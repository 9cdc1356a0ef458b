// %NAME% macros for shell folders and environment values in paths of the rules data. Any thread.
#pragma once

#include <map>
#include <string>

namespace tidex {

// Upper-case name to value; names without a value on this machine are absent.
using PathMacroTable = std::map<std::wstring, std::wstring>;

// Built at first use and never changed.
const PathMacroTable& GetPathMacros();

// Names match in any case. Unknown macros stay as written.
std::wstring ExpandPathMacros(std::wstring path, const PathMacroTable& macros = GetPathMacros());

}  // namespace tidex
