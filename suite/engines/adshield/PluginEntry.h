// A plug-in of the sample (kit/PluginStore.h). Any thread.
#pragma once

#include <suite/Adshield.h>

#include <atomic>
#include <functional>
#include <string>

#include "kit/Manifest.h"

namespace adshield {

class CPluginEntry final : public IPluginEntry {
 public:
  // Whoever owns the entry destroys it in `release`.
  CPluginEntry(std::wstring id, kit::CManifest manifest, std::function<void(CPluginEntry*)> release);

  // The programs that hold the plug-in now.
  DWORD GetProcessFlags() const;

  // IPluginEntry
  void STDMETHODCALLTYPE Release() override;
  BOOL STDMETHODCALLTYPE Query(const wchar_t* name, wchar_t* text, int capacity) override;
  BOOL STDMETHODCALLTYPE Remove(const wchar_t* options) override;
  BOOL STDMETHODCALLTYPE Trust() override { return SetTrusted(true); }
  BOOL STDMETHODCALLTYPE IsTrusted() override { return m_trusted; }
  BOOL STDMETHODCALLTYPE Untrust() override { return SetTrusted(false); }
  BOOL STDMETHODCALLTYPE GetList(const char* name, wchar_t* texts, int* length, int* count) override;

 private:
  bool SetTrusted(bool trusted);

  const std::wstring m_id;
  const kit::CManifest m_manifest;
  const std::function<void(CPluginEntry*)> m_release;
  std::atomic<bool> m_trusted;
};

}  // namespace adshield
