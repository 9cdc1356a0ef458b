#include "details/shared/RunningPrograms.h"

#include <algorithm>

#include "core/text/TextEditing.h"
#include "core/ui/VistrelUIBase.h"
#include "data/items/ItemBase.h"
#include "win/Strings.h"

namespace tidex {
namespace {

ItemList EntriesOf(IItem* item, EmptyEntries empty) {
  if (!item) return {};
  ItemList entries = item->HasChildren() ? GetItemChildren(item) : ItemList{item};
  if (empty == EmptyEntries::Skip) std::erase_if(entries, [](const auto& entry) { return entry->GetCount() <= 0; });
  return entries;
}

}  // namespace

bool HasRunningCheckedItem(IItem* item, EmptyEntries empty) {
  return std::ranges::any_of(EntriesOf(item, empty),
                             [](const auto& entry) { return entry->GetCheck() && entry->IsProcessRunning(); });
}

void CollectRunningProcessNames(IItem* item, std::vector<std::wstring>& names, EmptyEntries empty) {
  for (const auto& entry : EntriesOf(item, empty)) {
    for (std::wstring& name : SplitText(win::ViewOrEmpty(entry->GetRunningProcText()), L"|")) {
      const bool listed = std::ranges::find(names, name) != names.end();
      if (!listed && !win::EqualsNoCase(name, win::ViewOrEmpty(item->GetName()))) names.push_back(std::move(name));
    }
  }
}

std::wstring JoinProcessNames(const std::vector<std::wstring>& names, std::wstring_view separator, size_t limit,
                              std::wstring_view more) {
  std::wstring text;
  for (size_t i = 0; i < std::min(names.size(), limit); ++i) {
    if (i > 0) text += separator;
    text += names[i];
  }
  if (names.size() >= limit) text += more;
  return text;
}

std::vector<std::wstring> CollectPluginProgramNames(const CVistrelUIBase& page, IItem* plugin) {
  std::vector<std::wstring> names;
  CollectRunningProcessNames(plugin, names, EmptyEntries::Include);
  for (std::wstring& name : names) {
    if (name.find(L"IDS_") != std::wstring::npos) name = page.LoadStringByName(name);
  }
  return names;
}

}  // namespace tidex
