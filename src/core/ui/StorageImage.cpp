#include "core/ui/StorageImage.h"

#include <atomic>

#include "core/ui/EngineModule.h"
#include "win/Handles.h"

namespace tidex {
namespace {

std::atomic<vistrel::FileLengthProc> g_fileLength;
std::atomic<vistrel::FileDataProc> g_fileData;

bool HasStorageFuncs() {
  return g_fileLength && g_fileData;
}

ComPtr<IStream> OpenStorageFile(const std::wstring& name) {
  if (!HasStorageFuncs()) return nullptr;
  const int length = g_fileLength.load()(name.c_str());
  if (length <= 0) return nullptr;

  win::UniqueGlobal block(GlobalAlloc(GPTR, length));
  if (!block || !g_fileData.load()(name.c_str(), block.get(), length)) return nullptr;

  ComPtr<IStream> stream;
  if (SUCCEEDED(CreateStreamOnHGlobal(block.get(), TRUE, stream.GetAddressOf()))) block.release();
  return stream;
}

}  // namespace

bool InitUIStorageFuncs() {
  if (!GetModuleHandleW(vistrel::kModuleName)) return false;
  g_fileLength = GetEngineExport<vistrel::FileLengthProc>(vistrel::kExportFileLength);
  g_fileData = GetEngineExport<vistrel::FileDataProc>(vistrel::kExportFileData);
  return HasStorageFuncs();
}

std::unique_ptr<Gdiplus::Bitmap> LoadImageFromUIStorage(const std::wstring& name) {
  const ComPtr<IStream> stream = OpenStorageFile(name);
  if (!stream || !win::EnsureGdiPlus()) return nullptr;
  auto bitmap = std::make_unique<Gdiplus::Bitmap>(stream.Get());
  if (bitmap->GetLastStatus() != Gdiplus::Ok) return nullptr;
  return bitmap;
}

std::unique_ptr<Gdiplus::Bitmap> LoadImageFromStorageOrFile(const std::wstring& name) {
  if (!HasStorageFuncs() && !InitUIStorageFuncs()) return nullptr;
  if (g_fileLength.load()(name.c_str()) > 0) return LoadImageFromUIStorage(name);
  return win::EnsureGdiPlus() ? std::make_unique<Gdiplus::Bitmap>(name.c_str()) : nullptr;
}

}  // namespace tidex
