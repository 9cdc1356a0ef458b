// The container of the rules file and of the software-icon package: a zip archive, scrambled, between a header of six
// key selectors and a check byte. tools/pack-rules makes them. Any thread.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace tidex {

inline constexpr size_t kDatHeaderSize = 6;
extern const std::array<BYTE, 256> DatScrambleTable;

// The archive inside; nothing when the container is too short or its check byte is wrong.
std::optional<std::vector<BYTE>> DescrambleDatBuffer(std::span<const BYTE> container);

// Writes the archive's first entry to `file` at its current position. A failure may leave a part of it there.
bool UnpackContainer(std::span<const BYTE> container, HANDLE file);

}  // namespace tidex
