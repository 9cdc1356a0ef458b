#include "data/cloud/SoftIconPackage.h"

#include "core/env/SuitePaths.h"
#include "core/env/SweeperTempFile.h"
#include "data/rules/DatContainer.h"
#include "win/Files.h"

namespace tidex {

bool ReplaceSoftIconPackage(std::span<const uint8_t> container) {
  constexpr size_t kShortestContainer = 1024;
  if (container.size() < kShortestContainer) return false;

  // Mends losing the old package: an empty one is refused and the new one replaces it in one move.
  const std::wstring folder = GetInstallPath(L"Config\\newui\\themes\\default\\SoftIcon");
  CSweeperTempFile unpacked;
  LARGE_INTEGER size{};
  return win::CreateFolders(folder) && unpacked.IsOpen() && UnpackContainer(container, unpacked.Handle()) &&
         GetFileSizeEx(unpacked.Handle(), &size) && size.QuadPart > 0 &&
         unpacked.MoveTo(win::JoinPath(folder, L"SoftIcon.ui"));
}

}  // namespace tidex
