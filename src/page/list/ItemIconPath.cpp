/*
 * Finds the picture for an item: names that are not software icons resolve directly, while
 * software icons try the theme's storage, then the item's own paths, then the default.
 */
#include "page/list/ItemIconPath.h"

#include "core/ui/EngineModule.h"
#include "core/ui/IconPaths.h"
#include "core/ui/ResourceTable.h"
#include "core/ui/ThemePaths.h"
#include "data/items/ItemBase.h"

namespace tidex {

std::wstring GetItemIconPath(IItem* item) {
  const wchar_t* const name = item ? item->GetIcon() : nullptr;
  if (!name) return {};
  if (!IsSoftIconName(name)) return GetIconPathByName(name);

  if (std::wstring packed = GetSoftIconFolder() + name; IsFileInThemeStorage(packed)) return packed;
  // Only an item that is a CItemBase has paths of its own to try.
  if (const CItemBase* const base = CItemBase::From(item)) {
    if (std::wstring own = FindLoadableIconPath(base->GetIconPaths()); !own.empty()) return own;
  }
  return GetCommonImagePath(kDefaultIconName);
}

}  // namespace tidex
