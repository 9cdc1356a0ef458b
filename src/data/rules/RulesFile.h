// The rules data file: a scrambled zip archive whose first entry is the rules document in UTF-8. Any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "data/rules/RulesLoader.h"

namespace tidex {

std::wstring GetTidexDataFilePath();

// The document of a rules file; nothing when the file is missing, empty or damaged.
std::optional<std::wstring> ReadTidexDataFile(const std::wstring& path);

struct LoadedRules {
  std::optional<Rules> tree;  // none when the document does not parse
};

// What the installed file holds; nothing when it is missing, empty or damaged.
std::optional<LoadedRules> LoadTidexDataFile(std::shared_ptr<CEngineContext> engine);

// Installs a downloaded file. False, with the old file untouched, unless the bytes descramble, unzip and parse and the
// file could be replaced.
bool ReplaceTidexDataFile(std::span<const uint8_t> bytes);

}  // namespace tidex
