/*
 * Takes plug-ins off through the real archive code and then rewrites the saved manifest, so that
 * the test decides the time of removal.
 */
#include "support/RemovedPlugins.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include "kit/PluginStore.h"
#include "support/SampleState.h"
#include "win/Files.h"

namespace tidex::test {

void ResetToEmptyPluginSample() {
  ResetToEmptySample(
      "<component id='7' unit='4' installed='1'><category id='701' scannocfg='1'><group id='701_1'/>"
      "<group id='701_2' defcheck='1'/><group id='701_3'/><group id='701_4'/><group id='701_5'/>"
      "</category></component>");
  RemoveDirectoryW(QuarantineFolder().c_str());
}

std::wstring QuarantineFolder() {
  return win::JoinPath(win::GetShellFolder(CSIDL_APPDATA), L"Vaultkeep");
}

void RemovePlugin(const sample::Plugin& plugin, int64_t time) {
  // The plug-in has to be installed first, because the archive is given nothing but its id.
  sample::AddPlugin(plugin);
  const kit::CPluginArchive archive =
      plugin.files.empty() ? kit::CPluginArchive::History() : kit::CPluginArchive::Quarantine();
  ASSERT_TRUE(archive.Add(plugin.id));
  // The record just added is taken to be the last one. Add must have succeeded, as back() needs a
  // list that is not empty.
  const kit::CPluginArchive::Record record = archive.List().back();
  kit::CManifest manifest = record.manifest;
  manifest.SetNumber(L"RemovedAt", time);
  ASSERT_TRUE(manifest.Save(win::JoinPath(record.folder, kit::kPluginManifest)));
}

}  // namespace tidex::test
