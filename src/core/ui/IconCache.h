// The icons of programs and files that items name by a path or a command line. UI thread.
#pragma once

#include <windows.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "win/Handles.h"

namespace tidex {

// Only grows: a file is read once, and its icons last as long as the cache.
class CIconCache {
 public:
  static constexpr std::array kSizes = {48, 32, 16};

  // `path` is as CommandLineToFilePath answers it.
  HICON Find(const std::wstring& path, int size);

 private:
  using Icons = std::array<win::UniqueIcon, kSizes.size()>;

  static std::optional<Icons> ExtractIcons(const std::wstring& path);

  std::map<std::wstring, Icons> m_entries;  // by lower-case path
};

CIconCache& GetIconCache();

// Null for a missing file and for a size other than 48, 32 and 16. The icon belongs to the cache.
HICON GetIconForPath(std::wstring_view pathOrCommandLine, CIconCache& cache, int size);

// In lower case, without a "rundll32" prefix, an icon index and the arguments it can tell. Quotes stay. Any thread.
std::wstring CommandLineToFilePath(std::wstring_view commandLine);

}  // namespace tidex
