// The library's side of zip_exchange.py. In the given folder it unpacks "rules.dat" to "unpacked" and packs the folder
// "ScanCache" into "ScanCache.zip".
#include <windows.h>

#include "data/rules/DatContainer.h"
#include "data/rules/ZipWriter.h"
#include "win/Files.h"
#include "win/Handles.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  const std::wstring folder = win::JoinPath(argv[1], L"");
  const std::string container = win::ReadWholeFile(folder + L"rules.dat").value_or("");
  const win::UniqueHandle unpacked(
      CreateFileW((folder + L"unpacked").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  const bool succeeded =
      tidex::UnpackContainer(std::vector<BYTE>(container.begin(), container.end()), unpacked.get()) &&
      tidex::CompressFolderToZip(folder, L"ScanCache", folder + L"ScanCache.zip");
  return succeeded ? 0 : 1;
}
