// Stand-in for the suite's mini-UI module: pictures through GDI+, and a storage whose packages lie unpacked on disk.
#include <suite/Smallpane.h>

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "kit/Journal.h"
#include "win/Files.h"
#include "win/Format.h"
#include "win/GdiPlus.h"
#include "win/Guard.h"
#include "win/Strings.h"

namespace {

class CImage final : public ISmallpaneImage {
 public:
  BOOL __stdcall Load(const wchar_t* name) override {
    m_bitmap.reset(name && win::EnsureGdiPlus() ? Gdiplus::Bitmap::FromFile(name) : nullptr);
    if (m_bitmap && m_bitmap->GetLastStatus() != Gdiplus::Ok) m_bitmap.reset();
    return m_bitmap != nullptr;
  }

  SIZE* __stdcall GetSize(SIZE* size) override {
    size->cx = m_bitmap ? m_bitmap->GetWidth() : 0;
    size->cy = m_bitmap ? m_bitmap->GetHeight() : 0;
    return size;
  }

  BOOL __stdcall Draw(HDC dc, int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                      int sourceHeight, DWORD, DWORD) override {
    if (!m_bitmap) return FALSE;
    return Gdiplus::Graphics(dc).DrawImage(m_bitmap.get(), Gdiplus::Rect(x, y, width, height), sourceX, sourceY,
                                           sourceWidth ? sourceWidth : m_bitmap->GetWidth(),
                                           sourceHeight ? sourceHeight : m_bitmap->GetHeight(),
                                           Gdiplus::UnitPixel) == Gdiplus::Ok;
  }

 private:
  std::unique_ptr<Gdiplus::Bitmap> m_bitmap;
};

class CStorage : public ISmallpaneStorage {
 public:
  BOOL __stdcall AddPackage(HMODULE owner, const wchar_t* packagePath) override {
    if (!packagePath || !win::FileExists(packagePath)) return FALSE;
    return win::Guard([&] { m_packages.push_back({owner, packagePath}); });
  }

  BOOL __stdcall RemovePackage(HMODULE owner, const wchar_t* packagePath) override {
    return std::erase_if(m_packages, [&](const Package& package) {
             return package.owner == owner && win::EqualsNoCase(package.path, win::ViewOrEmpty(packagePath));
           }) > 0;
  }

  BOOL __stdcall HasFile(HMODULE owner, const wchar_t* path) override { return Read(owner, path).has_value(); }

  DWORD __stdcall GetFileLength(HMODULE owner, const wchar_t* path) override {
    const std::optional<std::string> bytes = Read(owner, path);
    return bytes ? bytes->size() : 0;
  }

  BOOL __stdcall GetFileData(HMODULE owner, const wchar_t* path, void* buffer, DWORD capacity) override {
    const std::optional<std::string> bytes = Read(owner, path);
    if (!bytes || !buffer || bytes->size() > capacity) return FALSE;
    bytes->copy(static_cast<char*>(buffer), capacity);
    return TRUE;
  }

 private:
  struct Package {
    HMODULE owner;
    std::wstring path;
  };

  std::optional<std::string> Read(HMODULE owner, const wchar_t* path) const {
    const auto standsForPath = [&](const Package& package) {
      return package.owner == owner && win::StartsWithNoCase(path, win::ParentPath(package.path) + L'\\');
    };
    return win::Guard(std::nullopt, [&] {
      return path && std::ranges::any_of(m_packages, standsForPath) ? win::ReadWholeFile(path) : std::nullopt;
    });
  }

  std::vector<Package> m_packages;
};

class CSmallpane : public ISmallpane {
 public:
  // The stand-in shows no windows of its own that could use the resources.
  void __stdcall SetResourceModule(HMODULE resources) override {
    win::Guard(
        [&] { kit::Journal::Write(L"resource-module", win::Format(L"%x", reinterpret_cast<UINT_PTR>(resources))); });
  }

  ISmallpaneImage* __stdcall CreateImage() override { return new (std::nothrow) CImage; }
  void __stdcall ReleaseImage(ISmallpaneImage* image) override { delete static_cast<CImage*>(image); }
  ISmallpaneStorage* __stdcall GetStorage() override { return &m_storage; }

 private:
  CStorage m_storage;
};

}  // namespace

extern "C" ISmallpane* __stdcall GetSmallpane() {
  static CSmallpane instance;
  return &instance;
}
