/*
 * Empties the sample's registry key and folder, and fills them again from the four kinds of
 * findings.
 */
#include "sample/Sample.h"

#include <windows.h>

#include <stdexcept>

#include "kit/SampleFiles.h"
#include "kit/SuitePaths.h"
#include "sample/Junk.h"
#include "sample/Plugins.h"
#include "sample/Programs.h"
#include "sample/Traces.h"
#include "win/Files.h"

namespace sample {

void Clear() {
  // The result is ignored, as before the first layout there is no key to delete.
  RegDeleteTreeW(HKEY_CURRENT_USER, kit::kSampleRegistryKey);
  if (!kit::RemoveSampleFolder(kit::SampleFolder()) || !win::CreateFolders(kit::SampleFolder())) {
    throw std::runtime_error("cannot empty the sample folder");
  }
}

void LayOut() {
  // The layouts add to what they find, so leftovers have to go first.
  Clear();
  LayOutJunk();
  LayOutTraces();
  LayOutPrograms();
  LayOutPlugins();
}

bool Exists() {
  return win::FolderExists(kit::SampleFolder());
}

}  // namespace sample
