// Item trees made by hand, for tests that need no engine.
#pragma once

#include <initializer_list>
#include <string>

#include "data/items/ItemBase.h"

namespace tidex::test {

// The defaults describe an installed, checked and scannable item measured in bytes, so a test
// names only the fields it cares about.
struct ItemFields {
  std::wstring id;
  ItemType type = ItemType::Item;
  ItemUnit unit = ItemUnit::Bytes;
  LONGLONG count = 0;
  LONGLONG size = 0;
  bool checked = true;
  bool installed = true;
  bool pinned = false;
  bool scannable = true;
};

template <class Item = CItemBase>
ComPtr<CItemBase> BuildItem(const ItemFields& fields, std::initializer_list<ComPtr<CItemBase>> children = {}) {
  ComPtr<CItemBase> item = win::MakeCom<Item>();
  item->SetId(fields.id);
  item->SetType(fields.type);
  item->SetUnit(fields.unit);
  item->SetCount(fields.count);
  item->SetSize(fields.size);
  item->SetCheck(fields.checked, FALSE);
  item->SetInstalled(fields.installed);
  item->SetPinned(fields.pinned);
  item->SetScannable(fields.scannable);
  // The link is made in both directions, and each child learns its parent before the parent lists
  // it. No child may be null.
  for (const auto& child : children) {
    child->SetParent(item.Get());
    item->AddChild(child.Get());
  }
  return item;
}

// Such as "a b c".
inline std::wstring IdsOf(const ItemList& items) {
  std::wstring ids;
  // The separator is left out only while the result is still empty, so there is no leading space.
  for (const auto& item : items) ids += (ids.empty() ? L"" : L" ") + std::wstring(item->GetId());
  return ids;
}

// How many references others hold.
inline ULONG ReferencesTo(IUnknown* object) {
  // Release answers the count left once the reference just added is gone, so the caller's own
  // reference is included.
  object->AddRef();
  return object->Release();
}

}  // namespace tidex::test
