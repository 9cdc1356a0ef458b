#include "core/ui/IconPaths.h"

#include "core/ui/ResourceTable.h"
#include "core/ui/ThemePaths.h"

namespace tidex {

bool IsSoftIconName(std::wstring_view name) {
  return name.ends_with(L".png");
}

std::wstring GetIconPathByName(const std::wstring& name) {
  if (name.empty()) return GetCommonImagePath(kDefaultIconName);
  if (!IsSoftIconName(name)) return GetCommonImagePath(name);
  return IsSoftIconInstalled() ? GetSoftIconFolder() + name : GetCommonImagePath(kDefaultIconName);
}

bool IsPathLikeText(std::wstring_view text) {
  return text.find_first_of(L"\\/") != std::wstring_view::npos;
}

}  // namespace tidex
