// The library's side of zip_exchange.py. In the given folder it unpacks each container "NAME.dat" of the list below to
// "NAME.out", and packs the folder "ScanCache" into "ScanCache.zip".
#include <windows.h>

#include "data/rules/DatContainer.h"
#include "data/rules/ZipWriter.h"
#include "win/Files.h"
#include "win/Handles.h"

namespace {

bool Unpack(const std::wstring& folder, const std::wstring& name) {
  const std::string container = win::ReadWholeFile(folder + name + L".dat").value_or("");
  const win::UniqueHandle unpacked(
      CreateFileW((folder + name + L".out").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  return tidex::UnpackContainer(std::vector<BYTE>(container.begin(), container.end()), unpacked.get());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  const std::wstring folder = win::JoinPath(argv[1], L"");
  for (const wchar_t* name : {L"packed", L"zipped", L"streamed"}) {
    if (!Unpack(folder, name)) return 1;
  }
  return tidex::CompressFolderToZip(folder, L"ScanCache", folder + L"ScanCache.zip") ? 0 : 1;
}
