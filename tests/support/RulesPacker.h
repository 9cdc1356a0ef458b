// Makes zip archives and rules containers at run time, as tools/pack-rules does at build time.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tidex::test {

struct ZipEntry {
  std::string name;  // a folder's ends in "/"
  std::string data;
};

// An archive of stored entries.
std::vector<BYTE> MakeZip(const std::vector<ZipEntry>& entries);
std::vector<BYTE> ScrambleContainer(std::span<const BYTE> payload);

// A container whose one entry holds `content`: rules XML in UTF-8, or an icon package.
std::vector<BYTE> PackRules(std::string_view content);

}  // namespace tidex::test
