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

// The `length` bytes of the storage's file as a stream, which frees them.
ComPtr<IStream> CopyStorageFile(vistrel::FileDataProc fileData, const std::wstring& name, int length) {
  if (length <= 0) return nullptr;
  win::UniqueGlobal block(GlobalAlloc(GPTR, length));
  if (!block || !fileData(name.c_str(), block.get(), length)) return nullptr;

  ComPtr<IStream> stream;
  if (SUCCEEDED(CreateStreamOnHGlobal(block.get(), TRUE, stream.GetAddressOf()))) block.release();
  return stream;
}

ComPtr<IStream> OpenStorageFile(const std::wstring& name) {
  if (!HasStorageFuncs()) return nullptr;
  return CopyStorageFile(g_fileData, name, g_fileLength.load()(name.c_str()));
}

// The bitmap keeps the stream for as long as it decodes from it.
std::unique_ptr<Gdiplus::Bitmap> Decode(const ComPtr<IStream>& stream) {
  if (!stream || !win::EnsureGdiPlus()) return nullptr;
  auto bitmap = std::make_unique<Gdiplus::Bitmap>(stream.Get());
  if (bitmap->GetLastStatus() != Gdiplus::Ok) return nullptr;
  return bitmap;
}

}  // namespace

bool InitUIStorageFuncs() {
  if (!GetModuleHandleW(vistrel::kModuleName)) return false;
  g_fileLength = GetEngineExport<vistrel::FileLengthProc>(vistrel::kExportFileLength);
  g_fileData = GetEngineExport<vistrel::FileDataProc>(vistrel::kExportFileData);
  return HasStorageFuncs();
}

std::unique_ptr<Gdiplus::Bitmap> LoadImageFromUIStorage(const std::wstring& name) {
  return Decode(OpenStorageFile(name));
}

std::unique_ptr<Gdiplus::Bitmap> LoadThemeStorageImage(const std::wstring& name) {
  // The flag of the engine's length query for files that live only in its packed storage.
  constexpr int kStorageOnly = 1;
  // The engine is never loaded from here; its functions are looked up once it is there, and then kept.
  static std::atomic<vistrel::FileLengthExProc> fileLength = nullptr;
  static std::atomic<vistrel::FileDataProc> fileData = nullptr;
  if (!fileLength || !fileData) {
    fileLength = GetEngineExport<vistrel::FileLengthExProc>(vistrel::kExportFileLengthEx);
    fileData = GetEngineExport<vistrel::FileDataProc>(vistrel::kExportFileData);
    if (!fileLength || !fileData) return nullptr;
  }
  return Decode(CopyStorageFile(fileData, name, fileLength.load()(name.c_str(), kStorageOnly)));
}

std::unique_ptr<Gdiplus::Bitmap> LoadImageFromStorageOrFile(const std::wstring& name) {
  if (!HasStorageFuncs() && !InitUIStorageFuncs()) return nullptr;
  if (g_fileLength.load()(name.c_str()) > 0) return LoadImageFromUIStorage(name);
  return win::EnsureGdiPlus() ? std::make_unique<Gdiplus::Bitmap>(name.c_str()) : nullptr;
}

}  // namespace tidex
