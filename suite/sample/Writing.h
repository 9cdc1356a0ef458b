// What the parts of the sample share in writing it.
#pragma once

#include <cstdint>
#include <string>

namespace sample {

// Throws unless a write succeeded.
void Require(bool succeeded);

// Nothing is written into it, and a large one is sparse, so that gigabytes cost neither time nor space.
void CreateFileOfSize(const std::wstring& path, int64_t size);

}  // namespace sample
