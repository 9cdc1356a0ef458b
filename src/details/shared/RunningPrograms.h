// Which running programs stand in the way of a clean, and their names as the warnings show them. UI thread.
#pragma once

#include <tidex/Item.h>

#include <string>
#include <string_view>
#include <vector>

namespace tidex {

class CVistrelUIBase;

// Whether an entry in which the scan found nothing is looked at. A plug-in has no meaningful count.
enum class EmptyEntries { Skip, Include };

// Whether a running program holds a checked child, or the item itself when it is checked and has no children.
bool HasRunningCheckedItem(IItem* item, EmptyEntries empty);

// Appends the names of the programs that hold the item's children, or the item itself when it has none. A name that is
// listed already, or that only repeats the item's own name, is left out.
void CollectRunningProcessNames(IItem* item, std::vector<std::wstring>& names, EmptyEntries empty);

// At most `limit` names. `more` follows as soon as the limit is reached, even when no name was left out.
std::wstring JoinProcessNames(const std::vector<std::wstring>& names, std::wstring_view separator, size_t limit,
                              std::wstring_view more);

// The names of the programs that hold a plug-in, as its dialogs show them: the plug-in engine names some by a text of
// the page's resource table, whose name contains "IDS_".
std::vector<std::wstring> CollectPluginProgramNames(const CVistrelUIBase& page, IItem* plugin);

}  // namespace tidex
