/*
 * Finds the install root by walking up from the module's own folder, and builds the suite's other
 * paths on it.
 */
#include "kit/SuitePaths.h"

#include "win/Files.h"
#include "win/Module.h"

namespace kit {

std::wstring SuiteRoot() {
  // Searched for once, at the first call; the language makes this initialisation thread-safe.
  static const std::wstring root = [] {
    const std::wstring ownFolder = win::ParentPath(win::GetModulePath(win::CurrentModule()));
    for (std::wstring folder = ownFolder; !folder.empty(); folder = win::ParentPath(folder)) {
      if (win::FolderExists(win::JoinPath(folder, L"Tidex"))) return folder;
    }
    // No folder on the way up qualified.
    return ownFolder;
  }();
  return root;
}

std::wstring SuitePath(std::wstring_view relativePath) {
  return win::JoinPath(SuiteRoot(), relativePath);
}

std::wstring SampleFolder() {
  return SuitePath(L"Sample");
}

}  // namespace kit
