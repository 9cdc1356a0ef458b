#include "core/ui/Dpi.h"

#include "core/ui/EngineModule.h"

namespace tidex {

int ScaleForDpi(int pixels) {
  static vistrel::ScaleProc scale = nullptr;
  if (!scale) scale = GetEngineExport<vistrel::ScaleProc>(vistrel::kExportScale);
  return scale ? scale(pixels) : pixels;
}

}  // namespace tidex
