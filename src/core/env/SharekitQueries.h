// What the library asks the suite's common services, and the machine's id. Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tidex {

// The text that names this product in cloud queries; empty while the module gives none.
std::wstring GetSharekitText();

// Asked anew each time; false without the module.
bool IsCloudQueryAllowed();

// The names of a ";" list. Leading separators are skipped, the first empty name ends the list, and an overlong list
// has no names.
std::vector<std::wstring> SplitSystemNames(std::wstring_view list);

// Whether one of the list's names denotes the running system; false without the module.
bool IsSystemExcluded(std::wstring_view list);

// The id that the suite's updater gave this machine.
std::optional<std::wstring> GetMachineIdFromRegistry();

}  // namespace tidex
