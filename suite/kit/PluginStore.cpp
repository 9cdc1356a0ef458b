#include "kit/PluginStore.h"

#include <shlobj.h>
#include <suite/Adshield.h>

#include <algorithm>
#include <bit>
#include <sstream>

#include "kit/SuitePaths.h"
#include "win/Files.h"
#include "win/Registry.h"

namespace kit {
namespace {

std::wstring PluginKey(const CManifest& plugin) {
  return win::JoinPath(kSampleRegistryKey, L"Plugins\\" + plugin.Text(L"UniqueIdentifier"));
}

const wchar_t* LevelText(const CManifest& plugin) {
  switch (static_cast<PluginCleanType>(plugin.Number(L"CleanType"))) {
    case PluginCleanType::Remove:
      return L"建议修复";
    case PluginCleanType::Optional:
      return L"可以修复";
    default:
      return L"建议保留";
  }
}

int64_t LocalFileTimeNow() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  FILETIME time{};
  SystemTimeToFileTime(&now, &time);
  return std::bit_cast<int64_t>(time);
}

}  // namespace

std::wstring PluginsFolder() {
  return win::JoinPath(SampleFolder(), L"Plugins");
}

std::wstring PluginFolder(const std::wstring& id) {
  return win::JoinPath(PluginsFolder(), id);
}

std::wstring PluginControlManifestPath() {
  return win::JoinPath(PluginsFolder(), L"control.txt");
}

std::wstring QuarantineControlManifestPath() {
  return win::JoinPath(SampleFolder(), L"Quarantine\\control.txt");
}

std::vector<SampleFile> ListPluginFiles(const std::wstring& folder) {
  std::vector<SampleFile> files = ListSampleFiles(folder);
  std::erase_if(files, [](const SampleFile& file) { return win::FileNameOf(file.path) == kPluginManifest; });
  return files;
}

std::vector<std::wstring> ListPluginKeys(const CManifest& plugin) {
  std::vector<std::wstring> keys;
  std::wistringstream names(plugin.Text(L"Registries"));
  for (std::wstring name; std::getline(names, name, L'|');) keys.push_back(win::JoinPath(PluginKey(plugin), name));
  return keys;
}

bool CreatePluginKeys(const CManifest& plugin) {
  return std::ranges::all_of(ListPluginKeys(plugin), [](const std::wstring& key) {
    return static_cast<bool>(win::CreateRegistryKey(HKEY_CURRENT_USER, key));
  });
}

CPluginArchive CPluginArchive::Quarantine() {
  return CPluginArchive(win::JoinPath(SampleFolder(), L"Quarantine"));
}

CPluginArchive CPluginArchive::History() {
  return CPluginArchive(win::JoinPath(SampleFolder(), L"PluginHistory"));
}

bool CPluginArchive::Add(const std::wstring& pluginId) const {
  const std::wstring source = PluginFolder(pluginId);
  auto manifest = CManifest::Load(win::JoinPath(source, kPluginManifest));
  if (!manifest || !IsPlainSampleFolder(source) || !win::CreateFolders(m_folder) || !IsPlainSampleFolder(m_folder)) {
    return false;
  }
  const std::vector<Record> records = List();
  const std::wstring target = RecordFolder(records.empty() ? 1 : records.back().id + 1);
  if (!MoveFileW(source.c_str(), target.c_str())) return false;

  RegDeleteTreeW(HKEY_CURRENT_USER, PluginKey(*manifest).c_str());
  // The recovery centre only opens the quarantine when this folder exists.
  win::CreateFolders(win::JoinPath(win::GetShellFolder(CSIDL_APPDATA), L"Vaultkeep"));
  manifest->SetNumber(L"RemovedAt", LocalFileTimeNow());
  manifest->SetText(L"sort", LevelText(*manifest));
  return manifest->Save(win::JoinPath(target, kPluginManifest));
}

std::vector<CPluginArchive::Record> CPluginArchive::List() const {
  std::vector<Record> records;
  for (const WIN32_FIND_DATAW& found : win::FindFiles(win::JoinPath(m_folder, L"*"))) {
    const std::wstring folder = win::JoinPath(m_folder, found.cFileName);
    if (const auto manifest = CManifest::Load(win::JoinPath(folder, kPluginManifest))) {
      records.push_back(
          {win::ToInt64(found.cFileName), folder, std::bit_cast<FILETIME>(manifest->Number(L"RemovedAt")), *manifest});
    }
  }
  std::ranges::sort(records, {}, &Record::id);
  return records;
}

bool CPluginArchive::Restore(int64_t id) const {
  const std::wstring source = RecordFolder(id);
  const auto manifest = CManifest::Load(win::JoinPath(source, kPluginManifest));
  if (!manifest || !IsPlainSampleFolder(source) || !IsPlainSampleFolder(PluginsFolder())) return false;
  const std::wstring target = PluginFolder(win::FileNameOf(manifest->Text(L"UniqueIdentifier")));
  return MoveFileW(source.c_str(), target.c_str()) && CreatePluginKeys(*manifest);
}

bool CPluginArchive::Delete(int64_t id) const {
  return IsPlainSampleFolder(RecordFolder(id)) && RemoveSampleFolder(RecordFolder(id));
}

std::wstring CPluginArchive::RecordFolder(int64_t id) const {
  return win::JoinPath(m_folder, std::to_wstring(id));
}

}  // namespace kit
