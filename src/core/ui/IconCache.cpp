#include "core/ui/IconCache.h"

#include <shellapi.h>

#include <algorithm>

#include "core/env/WowOsInfo.h"
#include "win/Files.h"
#include "win/Module.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr int kLargeShellIconSize = 32;

void RemoveThrough(std::wstring_view& text, std::wstring_view marker) {
  const size_t position = text.find(marker);
  if (position != text.npos && position + marker.size() < text.size()) text.remove_prefix(position + marker.size());
}

void CutAt(std::wstring_view& text, std::wstring_view marker) {
  text = text.substr(0, text.find(marker));
}

// " -" also occurs in file names, so it counts only straight behind a three-letter extension.
void CutAtDashArgument(std::wstring_view& text) {
  constexpr size_t kExtensionLength = 4;
  const size_t position = text.find(L" -");
  if (position != text.npos && position > kExtensionLength && text[position - kExtensionLength] == L'.') {
    text = text.substr(0, position);
  }
}

std::wstring WithoutDoubledSeparatorsAndQuotes(std::wstring path) {
  const auto doubled =
      std::ranges::unique(path, [](wchar_t a, wchar_t b) { return a == b && (a == L'\\' || a == L'/'); });
  path.erase(doubled.begin(), doubled.end());
  std::erase(path, L'"');
  return path;
}

win::UniqueIcon ExtractIconOfSize(const std::wstring& file, int size) {
  HICON icon = nullptr;
  UINT id = 0;
  const UINT count = PrivateExtractIconsW(file.c_str(), 0, size, size, &icon, &id, 1, 0);
  return win::UniqueIcon(count == 1 ? icon : nullptr);
}

win::UniqueIcon ExtractFallbackIcon(const std::wstring& file, int size) {
  const HICON kNoIconFile = reinterpret_cast<HICON>(1);
  const HICON first = ExtractIconW(win::CurrentModule(), file.c_str(), 0);
  if (first && first != kNoIconFile) return win::UniqueIcon(first);

  const CScopedFsRedirectionOff redirectionOff;
  SHFILEINFOW info{};
  SHGetFileInfoW(file.c_str(), 0, &info, sizeof(info),
                 SHGFI_ICON | (size == kLargeShellIconSize ? SHGFI_LARGEICON : SHGFI_SMALLICON));
  return win::UniqueIcon(info.hIcon);
}

}  // namespace

HICON CIconCache::Find(const std::wstring& path, int size) {
  const auto sizeSlot = std::ranges::find(kSizes, size);
  if (sizeSlot == kSizes.end()) return nullptr;
  auto entry = m_entries.find(path);
  if (entry == m_entries.end()) {
    std::optional<Icons> icons = ExtractIcons(path);
    if (!icons) return nullptr;
    entry = m_entries.emplace(path, std::move(*icons)).first;
  }
  return entry->second[sizeSlot - kSizes.begin()].get();
}

std::optional<CIconCache::Icons> CIconCache::ExtractIcons(const std::wstring& path) {
  const std::wstring file = WithoutDoubledSeparatorsAndQuotes(path);
  Icons icons;
  CScopedFsRedirectionOff redirectionOff;
  if (!redirectionOff.Succeeded() || !win::PathExists(file)) return std::nullopt;
  for (size_t slot = 0; slot < kSizes.size(); ++slot) icons[slot] = ExtractIconOfSize(file, kSizes[slot]);
  if (!redirectionOff.Revert()) return std::nullopt;

  for (size_t slot = 0; slot < kSizes.size(); ++slot) {
    if (!icons[slot]) icons[slot] = ExtractFallbackIcon(file, kSizes[slot]);
  }
  return icons;
}

CIconCache& GetIconCache() {
  static CIconCache cache;
  return cache;
}

HICON GetIconForPath(std::wstring_view pathOrCommandLine, CIconCache& cache, int size) {
  return cache.Find(CommandLineToFilePath(pathOrCommandLine), size);
}

std::wstring CommandLineToFilePath(std::wstring_view commandLine) {
  const std::wstring lower = win::ToLower(commandLine);
  std::wstring_view path = lower;
  for (const wchar_t* launcher : {L"rundll32.exe ", L"rundll32 "}) RemoveThrough(path, launcher);
  for (const wchar_t* argument : {L" //", L" --"}) CutAt(path, argument);
  CutAtDashArgument(path);
  for (const wchar_t* argument : {L" %", L" ,", L","}) CutAt(path, argument);
  return std::wstring(win::Trim(path));
}

}  // namespace tidex
