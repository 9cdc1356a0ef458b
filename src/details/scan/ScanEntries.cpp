#include "details/scan/ScanEntries.h"

#include <algorithm>

#include "win/Strings.h"

namespace tidex {
namespace {

enum class ComponentKind { Trash = 1, Trace = 2, Registry = 3, Cookie = 4 };

ComponentKind GetComponentKind(IItem* item) {
  while (IItem* parent = item->GetParent()) item = parent;
  return static_cast<ComponentKind>(win::ToInt(win::ViewOrEmpty(item->GetId())));
}

bool CompareEntries(const ComPtr<IItem>& a, const ComPtr<IItem>& b) {
  return a->GetUnit() == ItemUnit::Bytes ? a->GetSize() > b->GetSize() : a->GetCount() > b->GetCount();
}

}  // namespace

ItemList GetSortedEntries(IItem* item) {
  if (!item->HasChildren()) return {item};
  // Entries of mixed units have no strict order, which an insertion bears and the library's sorts need not.
  ItemList sorted;
  for (const auto& entry : GetItemChildren(item)) {
    auto place = sorted.end();
    while (place != sorted.begin() && CompareEntries(entry, place[-1])) --place;
    sorted.insert(place, entry);
  }
  return sorted;
}

size_t CountCheckedEntries(IItem* item) {
  return std::ranges::count_if(GetItemChildren(item), [](const auto& entry) { return entry->GetCheck() != FALSE; });
}

ItemList CollectCleanItems(IItem* item) {
  ItemList entries = GetItemChildren(item);
  std::erase_if(entries, [](const auto& entry) { return !entry->GetCheck() || entry->GetCount() == 0; });
  return entries;
}

int CountLeafEntries(IItem* item) {
  if (!item->HasChildren()) return 1;
  int count = 0;
  for (const auto& child : GetItemChildren(item)) count += CountLeafEntries(child.Get());
  return count;
}

const wchar_t* GetTitleFormatName(IItem* item) {
  switch (GetComponentKind(item)) {
    case ComponentKind::Trash:
      return L"IDS_DETAIL_TITLE_TRASH";
    case ComponentKind::Trace:
      return L"IDS_DETAIL_TITLE_TRACE";
    case ComponentKind::Registry:
      return L"IDS_DETAIL_TITLE_REG";
    case ComponentKind::Cookie:
      return L"IDS_DETAIL_TITLE_COOKIE";
  }
  return nullptr;
}

std::wstring AppendNote(std::wstring_view name, std::wstring_view note) {
  const wchar_t separator = name.ends_with(L')') ? L',' : L'(';
  while (name.ends_with(L')')) name.remove_suffix(1);
  return std::wstring(name) + separator + std::wstring(note) + L')';
}

}  // namespace tidex
