// The MD5 digest (RFC 1321), which the cloud service's signatures are made of. Any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tidex {

using Md5Digest = std::array<uint8_t, 16>;

Md5Digest ComputeMd5(std::string_view bytes);
// 32 lower-case hexadecimal digits.
std::wstring Md5ToHex(const Md5Digest& digest);

}  // namespace tidex
