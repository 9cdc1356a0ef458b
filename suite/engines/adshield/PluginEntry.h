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
  void __thiscall Release() override;
  BOOL __thiscall Query(const wchar_t* name, wchar_t* text, int capacity) override;
  BOOL __thiscall Remove(const wchar_t* options) override;
  BOOL __thiscall Trust() override { return SetTrusted(true); }
  BOOL __thiscall IsTrusted() override { return m_trusted; }
  BOOL __thiscall Untrust() override { return SetTrusted(false); }
  BOOL __thiscall GetList(const char* name, wchar_t* texts, int* length, int* count) override;

 private:
  bool SetTrusted(bool trusted);

  const std::wstring m_id;
  const kit::CManifest m_manifest;
  const std::function<void(CPluginEntry*)> m_release;
  std::atomic<bool> m_trusted;
};

}  // namespace adshield
