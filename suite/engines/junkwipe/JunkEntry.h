// One file that a scan found. Any thread.
#pragma once

#include <suite/Junkwipe.h>

#include <atomic>
#include <string>

#include "kit/JunkManifest.h"
#include "kit/SampleFiles.h"
#include "win/Com.h"
#include "win/Files.h"

namespace junkwipe {

// The texts and the size never change after construction, and the two flags are atomic, so one
// thread may tick entries while another cleans.
class CJunkEntry final : public win::CComObject<ITrashEngineEntry> {
 public:
  // `name` is the file's key in `manifest`, which outlives the entry.
  CJunkEntry(kit::SampleFile file, const std::wstring& manifest, std::wstring name, bool safe, bool excluded)
      : m_file(std::move(file)),
        m_folder(win::ParentPath(m_file.path)),
        m_manifest(manifest),
        m_name(std::move(name)),
        m_safe(safe),
        m_checked(safe),
        m_excluded(excluded) {}

  // What Clean goes by. A safe file starts checked and an unsafe one does not; an excluded file is
  // left out even when checked.
  bool IsSelected() const { return m_checked && !m_excluded; }

  // The pointer is into the entry itself, so it is good only as long as the caller holds the
  // entry.
  const wchar_t* STDMETHODCALLTYPE GetText() override { return m_file.path.c_str(); }
  const wchar_t* STDMETHODCALLTYPE GetPath() override { return m_folder.c_str(); }
  LONGLONG STDMETHODCALLTYPE GetSize() override { return m_file.size; }
  void STDMETHODCALLTYPE SetCheck(BOOL checked) override { m_checked = checked; }
  BOOL STDMETHODCALLTYPE GetCheck() override { return m_checked; }
  BOOL STDMETHODCALLTYPE IsSafe() override { return m_safe; }
  BOOL STDMETHODCALLTYPE IsExcluded() override { return m_excluded; }
  // The trusted list outlasts the scan.
  void STDMETHODCALLTYPE SetExcluded(BOOL excluded) override {
    m_excluded = excluded;
    // A null value deletes the key. That matters because the next scan looks only at which keys
    // the section has: a key with the value "0" would still exclude the file.
    WritePrivateProfileStringW(kit::junk::kExcludedFiles, m_name.c_str(), excluded ? L"1" : nullptr,
                               m_manifest.c_str());
  }

 private:
  const kit::SampleFile m_file;
  const std::wstring m_folder;
  const std::wstring& m_manifest;
  const std::wstring m_name;
  const bool m_safe;
  std::atomic<bool> m_checked;
  std::atomic<bool> m_excluded;
};

}  // namespace junkwipe
