// Where the sample keeps its plug-ins, installed and removed. A plug-in is a folder with a manifest and its files, and
// empty keys below the sample key. A removed one is the same folder, under a number, in an archive. Any thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kit/Manifest.h"
#include "kit/SampleFiles.h"

namespace kit {

// The attributes that IPluginEntry::Query answers ("UniqueIdentifier" is the folder's name), "Trusted", "Registries"
// (key names separated by "|") and the faults of sample::Plugin.
inline constexpr wchar_t kPluginManifest[] = L"plugin.txt";

std::wstring PluginsFolder();
std::wstring PluginFolder(const std::wstring& id);
// "ClosedProcesses" (flags) and "Refuse", which keeps the control from starting.
std::wstring PluginControlManifestPath();
// "Refuse", which keeps the quarantine from opening.
std::wstring QuarantineControlManifestPath();

// Without the manifest.
std::vector<SampleFile> ListPluginFiles(const std::wstring& folder);
// Paths below HKEY_CURRENT_USER.
std::vector<std::wstring> ListPluginKeys(const CManifest& plugin);
bool CreatePluginKeys(const CManifest& plugin);

class CPluginArchive {
 public:
  struct Record {
    int64_t id = 0;
    std::wstring folder;
    FILETIME removedAt{};  // local time
    CManifest manifest;    // the plug-in's own, with its level text as "sort"
  };

  // Plug-ins with files are quarantined; those without are repairs, and go into the history.
  static CPluginArchive Quarantine();
  static CPluginArchive History();

  // Takes an installed plug-in off the system.
  bool Add(const std::wstring& pluginId) const;
  // Oldest first.
  std::vector<Record> List() const;
  // Fails when the plug-in is installed again already.
  bool Restore(int64_t id) const;
  bool Delete(int64_t id) const;

 private:
  explicit CPluginArchive(std::wstring folder) : m_folder(std::move(folder)) {}
  std::wstring RecordFolder(int64_t id) const;

  std::wstring m_folder;
};

}  // namespace kit
