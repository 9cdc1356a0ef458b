/*
 * Answers for one plug-in from the manifest copy it was made with, and carries out its removal and
 * changes of trust. Which programs are closed is read from disk at each call, so a removal that
 * was refused because a program held the plug-in can succeed later on the same entry. Trust is the
 * one thing that changes in the object, and it is saved to the plug-in's manifest as well.
 */
#include "PluginEntry.h"

#include "kit/Gate.h"
#include "kit/Journal.h"
#include "kit/PluginStore.h"
#include "kit/TextBuffer.h"
#include "win/Files.h"

namespace adshield {

CPluginEntry::CPluginEntry(std::wstring id, kit::CManifest manifest, std::function<void(CPluginEntry*)> release)
    : m_id(std::move(id)),
      m_manifest(std::move(manifest)),
      m_release(std::move(release)),
      m_trusted(m_manifest.Number(L"Trusted") != 0) {}

DWORD CPluginEntry::GetProcessFlags() const {
  const auto control = kit::CManifest::Load(kit::PluginControlManifestPath());
  // HeldBy 6 with ClosedProcesses 2 gives 4; 0 means that nothing holds the plug-in any more.
  return static_cast<DWORD>(m_manifest.Number(L"HeldBy") & ~(control ? control->Number(L"ClosedProcesses") : 0));
}

void CPluginEntry::Release() {
  const auto release = m_release;  // the call destroys the member
  release(this);
}

BOOL CPluginEntry::Query(const wchar_t* name, wchar_t* text, int capacity) {
  kit::CopyToBuffer(m_manifest.Text(name), text, capacity);
  return m_manifest.Has(name);
}

BOOL CPluginEntry::Remove(const wchar_t*) {
  kit::Journal::Write(L"plugin", L"remove " + m_id);
  if (const std::wstring gate = m_manifest.Text(L"RemovalGate"); !gate.empty()) kit::CGate(gate).Pass();
  if (m_trusted || m_manifest.Number(L"Stubborn") || GetProcessFlags() != 0) return FALSE;
  // The files decide the archive: a plug-in with none goes to the history that CPluginHistory
  // lists.
  const bool hasFiles = !kit::ListPluginFiles(kit::PluginFolder(m_id)).empty();
  return (hasFiles ? kit::CPluginArchive::Quarantine() : kit::CPluginArchive::History()).Add(m_id);
}

BOOL CPluginEntry::GetList(const char* name, wchar_t* texts, int* length, int* count) {
  std::vector<std::wstring> list;
  if (std::string_view(name) == "Registries") {
    for (const std::wstring& key : kit::ListPluginKeys(m_manifest)) list.push_back(L"HKEY_CURRENT_USER\\" + key);
  } else if (std::string_view(name) == "Files") {
    for (const kit::SampleFile& file : kit::ListPluginFiles(kit::PluginFolder(m_id))) list.push_back(file.path);
  }
  std::wstring joined;
  for (const std::wstring& text : list) joined += text + L'\0';
  // Each text ends with its own null, so "a" and "bc" give length 5 and count 2. The full length
  // is answered even when less was copied, so a call with null `texts` tells the size needed.
  if (texts) joined.copy(texts, *length);
  *length = static_cast<int>(joined.size());
  *count = static_cast<int>(list.size());
  return TRUE;
}

bool CPluginEntry::SetTrusted(bool trusted) {
  kit::CManifest changed = m_manifest;
  changed.SetNumber(L"Trusted", trusted);
  // Saved first, so that after a failure m_trusted still agrees with the file.
  if (!changed.Save(win::JoinPath(kit::PluginFolder(m_id), kit::kPluginManifest))) return false;
  m_trusted = trusted;
  return true;
}

}  // namespace adshield
