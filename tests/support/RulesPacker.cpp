/*
 * Builds a zip archive in memory and wraps it in a rules container. MakeZip writes local records
 * and the central directory side by side and joins them at the end. ScrambleContainer adds a
 * header and a checksum, then scrambles what follows the header. PackRules runs both for a single
 * entry.
 */
#include "support/RulesPacker.h"

#include <zlib.h>

#include <numeric>

#include "data/rules/DatContainer.h"

namespace tidex::test {
namespace {

// Written by hand, so that the reader under test is not checked against its own library.
class CZipRecord {
 public:
  // Copies the value as it lies in memory, which on Windows is low byte first, as zip wants it: 20
  // becomes 14 00.
  CZipRecord& Word(uint16_t value) { return Bytes({reinterpret_cast<const char*>(&value), sizeof(value)}); }
  CZipRecord& Long(uint32_t value) { return Word(LOWORD(value)).Word(HIWORD(value)); }
  CZipRecord& Bytes(std::string_view bytes) {
    m_bytes += bytes;
    return *this;
  }

  // The fields that the local header and the central directory share.
  CZipRecord& Describe(const ZipEntry& entry) {
    // The date packs day 1 and month 1 as 1 + (1 << 5) = 0x21, with year 0 for 1980. A fixed date
    // makes equal input give equal bytes.
    constexpr uint16_t kVersion = 20, kNoFlags = 0, kStored = 0, kMidnight = 0, kNewYear1980 = 0x21, kNoExtra = 0;
    Word(kVersion).Word(kNoFlags).Word(kStored).Word(kMidnight).Word(kNewYear1980);
    Long(crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()), entry.data.size()));
    // Stored data is not compressed, so the packed and the unpacked size are the same number.
    return Long(entry.data.size()).Long(entry.data.size()).Word(entry.name.size()).Word(kNoExtra);
  }

  const std::string& Text() const { return m_bytes; }

 private:
  std::string m_bytes;
};

}  // namespace

std::vector<BYTE> MakeZip(const std::vector<ZipEntry>& entries) {
  CZipRecord archive;
  CZipRecord directory;
  for (const ZipEntry& entry : entries) {
    directory.Bytes("PK\1\2").Word(20).Describe(entry).Word(0).Word(0).Word(0).Long(0);
    // The offset must be taken before the local record is appended. The first is 0, and after
    // "rules.xml" with 100 bytes of data the next is 30 + 9 + 100 = 139.
    directory.Long(archive.Text().size()).Bytes(entry.name);
    archive.Bytes("PK\3\4").Describe(entry).Bytes(entry.name).Bytes(entry.data);
  }
  const size_t directoryOffset = archive.Text().size();
  archive.Bytes(directory.Text()).Bytes("PK\5\6").Word(0).Word(0).Word(entries.size()).Word(entries.size());
  archive.Long(directory.Text().size()).Long(directoryOffset).Word(0);
  return {archive.Text().begin(), archive.Text().end()};
}

std::vector<BYTE> ScrambleContainer(std::span<const BYTE> payload) {
  std::vector<BYTE> container = {0x00, 0x17, 0x42, 0x80, 0xC9, 0xFF};
  for (const BYTE byte : payload) container.push_back(byte);
  // The sum is kept in one byte and wraps, so 0xFF and 0x02 give 0x01. It is added before the
  // loop, which therefore scrambles it too.
  container.push_back(std::accumulate(payload.begin(), payload.end(), BYTE{0}));
  for (size_t i = kDatHeaderSize; i < container.size(); ++i) {
    // The header bytes take turns in choosing the table entry. The loop leaves the header as it
    // is, so the choice stays the same throughout.
    container[i] ^= DatScrambleTable[container[i % kDatHeaderSize]];
  }
  return container;
}

std::vector<BYTE> PackRules(std::string_view content) {
  return ScrambleContainer(MakeZip({{"rules.xml", std::string(content)}}));
}

}  // namespace tidex::test
