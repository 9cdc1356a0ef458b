// A program of the sample (kit/ProgramStore.h), as it was when the scan met it. Any thread.
#pragma once

#include <suite/Wareprobe.h>

#include <atomic>
#include <string>

#include "kit/Manifest.h"
#include "win/Com.h"

namespace wareprobe {

class CProgram final : public win::CComObject<ISoftProgram> {
 public:
  CProgram(std::wstring id, kit::CManifest manifest);

  const kit::CManifest& Manifest() const { return m_manifest; }
  // Deletes the program's folder, unless the manifest gives a failure to answer; the removal state tells which.
  void Uninstall();

  // ISoftProgram
  const wchar_t* STDMETHODCALLTYPE GetId() override { return m_id.c_str(); }
  const wchar_t* STDMETHODCALLTYPE GetName() override { return m_name.c_str(); }
  int64_t STDMETHODCALLTYPE GetSize() override { return m_size; }
  int64_t STDMETHODCALLTYPE GetFirstTime() override { return m_manifest.Number(L"FirstTime"); }
  int64_t STDMETHODCALLTYPE GetSecondTime() override { return m_manifest.Number(L"SecondTime"); }
  const wchar_t* STDMETHODCALLTYPE GetIconPath() override { return m_iconPath.c_str(); }
  const wchar_t* STDMETHODCALLTYPE GetLocation() override { return m_folder.c_str(); }
  SoftRecordKind STDMETHODCALLTYPE GetRecordKind() override;
  int STDMETHODCALLTYPE GetRemovalState() override { return m_removalState; }
  int STDMETHODCALLTYPE GetSubEntryCount() override;
  STDMETHODIMP GetSubEntry(int index, DWORD* value) override;
  STDMETHODIMP ReleaseSubEntry(int64_t value) override;
  STDMETHODIMP FinishSubEntries(int, int) override;
  STDMETHODIMP GetProperty(SoftProperty id, VARIANT* value) override;

 private:
  const std::wstring m_id;
  const kit::CManifest m_manifest;
  const std::wstring m_name;
  const std::wstring m_folder;
  const std::wstring m_iconPath;
  int64_t m_size = 0;
  std::atomic<int> m_removalState = 0;
};

}  // namespace wareprobe
