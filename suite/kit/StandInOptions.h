// What the service stand-ins answer: "Config\StandIns.ini" under the install root, one section for each module.
// Read afresh at every call, so a test may change it at any time. Any thread.
#pragma once

#include <string>

namespace kit::StandInOptions {

std::wstring Text(const std::wstring& module, const std::wstring& name, const std::wstring& fallback = {});
int Number(const std::wstring& module, const std::wstring& name, int fallback);

void Set(const std::wstring& module, const std::wstring& name, const std::wstring& value);
// Back to the defaults.
void Clear();

}  // namespace kit::StandInOptions
