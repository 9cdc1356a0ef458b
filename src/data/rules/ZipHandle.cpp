#include "data/rules/ZipHandle.h"

#include <zip.h>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace tidex {
namespace {

constexpr size_t kBlockSize = 64 * 1024;

// The library checks the CRC in the read that finds the end. It does not hold the data to its stated size; we do.
bool CopyEntry(zip_file_t* entry, zip_uint64_t size, HANDLE file) {
  std::vector<BYTE> block(kBlockSize);
  zip_int64_t read;
  while ((read = zip_fread(entry, block.data(), block.size())) > 0) {
    DWORD written = 0;
    if (std::cmp_greater(read, size) || !WriteFile(file, block.data(), read, &written, nullptr) || written != read) {
      return false;
    }
    size -= read;
  }
  return read == 0 && size == 0;
}

}  // namespace

bool CZipHandle::OpenFromMemory(std::span<const BYTE> archive) {
  Close();
  // The library would take no bytes at all for a new archive.
  zip_source_t* const source =
      archive.empty() ? nullptr : zip_source_buffer_create(archive.data(), archive.size(), /*freep=*/0, nullptr);
  if (!source) return false;
  m_archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  if (!m_archive) zip_source_free(source);
  return m_archive != nullptr;
}

bool CZipHandle::ExtractFirstEntry(HANDLE file) {
  zip_stat_t info;
  if (!m_archive || !file || file == INVALID_HANDLE_VALUE || zip_stat_index(m_archive, 0, 0, &info) != 0) return false;
  if (std::string_view(info.name).ends_with('/')) return true;
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(m_archive, 0, 0), zip_fclose);
  return entry && CopyEntry(entry.get(), info.size, file);
}

void CZipHandle::Close() {
  if (m_archive) zip_discard(std::exchange(m_archive, nullptr));
}

}  // namespace tidex
