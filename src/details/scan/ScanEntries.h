// What the scan detail dialog reads from a finding, whose entries are its children. UI thread.
#pragma once

#include <string>
#include <string_view>

#include "data/items/ItemBase.h"

namespace tidex {

// In display order, the largest first. A finding without children is its own one entry.
ItemList GetSortedEntries(IItem* item);

size_t CountCheckedEntries(IItem* item);
inline bool AnyEntryChecked(IItem* item) {
  return CountCheckedEntries(item) > 0;
}
// The checked children in which the scan found something, in the finding's own order.
ItemList CollectCleanItems(IItem* item);

int CountLeafEntries(IItem* item);
// The name of the title's format, by the component that the finding belongs to; null when it has none.
const wchar_t* GetTitleFormatName(IItem* item);

// The name with the note in brackets, which joins the brackets that the name ends in.
std::wstring AppendNote(std::wstring_view name, std::wstring_view note);

}  // namespace tidex
