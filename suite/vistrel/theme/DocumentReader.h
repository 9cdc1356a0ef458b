// Reads a theme file; suite/theme/README.md describes the format. UI thread.
#pragma once

#include <optional>
#include <string>

#include "vistrel/theme/Theme.h"

namespace vistrel {

// Nothing when the file itself cannot be parsed. Lesser mistakes are warned about and skipped.
std::optional<Document> ReadDocument(const std::wstring& path);

}  // namespace vistrel
