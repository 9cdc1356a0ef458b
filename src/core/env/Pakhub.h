// The suite's software manager, Pakhub.exe. Any thread.
#pragma once

#include <optional>
#include <string>

namespace tidex {

// Under the install root, or else under the suite's registered program folder.
std::optional<std::wstring> GetPakhubFolder();

// Asks the manager to fetch a program again. False when it is not installed or does not start, and for an id that
// could pass for further arguments.
bool RunPakhubDownload(const std::wstring& softwareId);

// Marks a program as removed for the manager.
bool WritePakhubFdValue(const std::wstring& valueName);

}  // namespace tidex
