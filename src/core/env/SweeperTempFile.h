// A temporary file "TFR*.tmp" in the install root's "Sweeper" folder, deleted with its owner. One thread at a time.
#pragma once

#include <windows.h>

#include <string>

#include "win/Handles.h"

namespace tidex {

class CSweeperTempFile {
 public:
  // Creates the file, open for reading and writing and not shared.
  CSweeperTempFile();
  ~CSweeperTempFile();
  CSweeperTempFile(const CSweeperTempFile&) = delete;
  CSweeperTempFile& operator=(const CSweeperTempFile&) = delete;

  // INVALID_HANDLE_VALUE when the file could not be created, and after Close.
  HANDLE Handle() const { return m_file ? m_file.get() : INVALID_HANDLE_VALUE; }
  bool IsOpen() const { return Handle() != INVALID_HANDLE_VALUE; }
  const std::wstring& Path() const { return m_path; }

  // Lets others open the file by its path; it is still deleted at the end.
  void Close() { m_file.reset(); }
  // Closes the file and puts it in the place of `target` for good.
  bool MoveTo(const std::wstring& target);

 private:
  std::wstring m_path;
  win::UniqueHandle m_file;
};

}  // namespace tidex
