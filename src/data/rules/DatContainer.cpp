#include "data/rules/DatContainer.h"

#include <numeric>

#include "data/rules/ZipHandle.h"

namespace tidex {

const std::array<BYTE, 256> DatScrambleTable = {
#include "data/rules/DatScrambleTable.inc"
};

std::optional<std::vector<BYTE>> DescrambleDatBuffer(std::span<const BYTE> container) {
  if (container.size() <= kDatHeaderSize) return std::nullopt;
  std::vector<BYTE> payload(container.begin() + kDatHeaderSize, container.end());
  for (size_t i = 0; i < payload.size(); ++i) payload[i] ^= DatScrambleTable[container[i % kDatHeaderSize]];
  const BYTE checkByte = payload.back();
  payload.pop_back();
  if (std::accumulate(payload.begin(), payload.end(), BYTE{0}) != checkByte) return std::nullopt;
  return payload;
}

bool UnpackContainer(std::span<const BYTE> container, HANDLE file) {
  const std::optional<std::vector<BYTE>> archive = DescrambleDatBuffer(container);
  CZipHandle zip;
  return archive && zip.OpenFromMemory(*archive) && zip.ExtractFirstEntry(file);
}

}  // namespace tidex
