#include "details/software/ProgramLocation.h"

#include <suite/Wareprobe.h>

#include "core/env/ShellOpeners.h"
#include "core/env/WowOsInfo.h"
#include "core/text/TextEditing.h"
#include "core/ui/IconCache.h"
#include "data/items/SoftProperties.h"
#include "win/Files.h"
#include "win/Strings.h"

namespace tidex {
namespace {

std::wstring Unquote(std::wstring_view text) {
  return ReplaceNoCase(ReplaceNoCase(text, L"\"", L""), L"/", L"\\");
}

bool Exists(const std::wstring& path) {
  const CScopedFsRedirectionOff redirectionOff;
  return win::PathExists(path);
}

}  // namespace

std::wstring ProgramLocationToPath(std::wstring_view location) {
  // Mends a real path cut at a comma or a blank, or a leading "\\" collapsed: it is used as it is.
  if (std::wstring path = Unquote(location); Exists(path)) return path;

  const std::wstring path = Unquote(CommandLineToFilePath(location));
  const std::wstring networkPrefix = path.starts_with(L"\\\\") ? L"\\" : L"";
  return networkPrefix + ReplaceNoCase(path, L"\\\\", L"\\");
}

bool OpenProgramFolder(IItem* item) {
  ISoftProgram* program = GetItemSoftObject(item);
  if (!program) return false;
  OpenPathInExplorer(ProgramLocationToPath(win::ViewOrEmpty(program->GetLocation())));
  return true;
}

}  // namespace tidex
