/*
 * Turns the icon places named by the rules into file paths, either by expanding macros or by
 * reading a registry value. The base class runs that search once, under its lock, and keeps the
 * answer for later calls. The list functions at the end go through the providers in list order.
 */
#include "data/items/IconPath.h"

#include <mutex>
#include <utility>

#include "core/env/PathMacros.h"
#include "core/env/RegKeyReader.h"
#include "core/env/WowOsInfo.h"
#include "core/ui/IconCache.h"
#include "data/items/ElementAt.h"

namespace tidex {

void CIconPathBase::Resolve() {
  std::scoped_lock lock(m_lock);
  // The mark is set before the search, so an empty answer is kept as well and the place is not
  // searched again.
  if (!std::exchange(m_resolved, true)) m_path = FindPath();
}

bool CIconPathBase::HasPath() {
  std::scoped_lock lock(m_lock);
  return !m_path.empty();
}

std::wstring CIconPathBase::GetPath() {
  Resolve();
  // Read without the lock: the path is written only during the first Resolve, which has ended by
  // now.
  return m_path;
}

std::wstring CDirIconPath::FindPath() const {
  return m_source.find(L'%') == m_source.npos ? m_source : ExpandPathMacros(m_source);
}

std::wstring CRegIconPath::FindPath() const {
  const size_t separator = m_key.find(L'\\');
  // "HKLM\Software" splits at 4 into the root name "HKLM" and the subkey "Software". A key without
  // a backslash, or with an unknown root, gives an empty path.
  const HKEY root = separator == m_key.npos ? nullptr : RegRootFromName(m_key.substr(0, separator));
  if (!root) return {};

  const auto read = [&](REGSAM view) {
    CRegKeyReader reader(root);
    return reader.Open(m_key.substr(separator + 1), KEY_READ | view) ? reader.QueryString(m_valueName) : L"";
  };
  if (m_view == View::Default || !IsWow64()) return read(0);
  // Both tries the default view first and the 64-bit view only when that gave nothing; any other
  // number goes straight to the 64-bit view.
  const std::wstring path = m_view == View::Both ? read(0) : L"";
  return path.empty() ? read(KEY_WOW64_64KEY) : path;
}

ComPtr<IIconPathBase> GetIconPathAt(const IconPathList& list, int index) {
  return ElementAt(list, index);
}

std::wstring FindLoadableIconPath(const IconPathList& list) {
  constexpr int kTileIconSize = 48;
  for (const auto& provider : list) {
    std::wstring path = provider->GetPath();
    if (GetIconForPath(path, GetIconCache(), kTileIconSize)) return path;
  }
  return {};
}

}  // namespace tidex
