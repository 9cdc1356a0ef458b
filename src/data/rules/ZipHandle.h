// Reads the first entry of a zip archive held in memory. One thread at a time.
#pragma once

#include <windows.h>

#include <span>

struct zip;

namespace tidex {

class CZipHandle {
 public:
  CZipHandle() = default;
  ~CZipHandle() { Close(); }
  CZipHandle(const CZipHandle&) = delete;
  CZipHandle& operator=(const CZipHandle&) = delete;

  // `archive` is read in place and must stay valid until Close.
  bool OpenFromMemory(std::span<const BYTE> archive);
  // Writes at the file's current position; a folder entry writes nothing. A failure may leave a part written.
  bool ExtractFirstEntry(HANDLE file);
  void Close();

 private:
  zip* m_archive = nullptr;
};

}  // namespace tidex
