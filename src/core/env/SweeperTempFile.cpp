#include "core/env/SweeperTempFile.h"

#include "core/env/SuitePaths.h"

namespace tidex {

CSweeperTempFile::CSweeperTempFile() {
  wchar_t path[MAX_PATH];
  if (!GetTempFileNameW(GetInstallPath(L"Sweeper").c_str(), L"TFR", 0, path)) return;
  m_path = path;
  m_file.reset(CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED, nullptr));
}

CSweeperTempFile::~CSweeperTempFile() {
  Close();
  if (!m_path.empty()) DeleteFileW(m_path.c_str());
}

bool CSweeperTempFile::MoveTo(const std::wstring& target) {
  Close();
  if (m_path.empty() ||
      !MoveFileExW(m_path.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
    return false;
  }
  m_path.clear();
  // The system is in no hurry to write a file marked temporary to the disk.
  SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
  return true;
}

}  // namespace tidex
