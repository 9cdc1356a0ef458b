// The signature of a cloud request. Any thread.
#pragma once

#include <string_view>

#include "data/cloud/Md5.h"

namespace tidex {

// The digest of the "&"-separated pieces of `text`, percent-decoded, sorted and joined, followed by `key`.
Md5Digest SignCloudQuery(std::wstring_view text, std::wstring_view key);

}  // namespace tidex
