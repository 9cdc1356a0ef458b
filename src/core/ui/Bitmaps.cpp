#include "core/ui/Bitmaps.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <span>
#include <vector>

#include "core/env/SuitePaths.h"
#include "win/Files.h"
#include "win/Format.h"

namespace tidex {
namespace {

using Gdiplus::ARGB;
using Gdiplus::Color;

// The doubles 0.299, 0.587, 0.114 and 0.7 as fixed-point numbers of 56 fraction bits, which hold them exactly.
constexpr int kFractionBits = 56;
constexpr uint64_t ToFixed(double weight) {
  return static_cast<uint64_t>(weight * static_cast<double>(uint64_t{1} << kFractionBits));
}
constexpr uint64_t kRedWeight = ToFixed(0.299);
constexpr uint64_t kGreenWeight = ToFixed(0.587);
constexpr uint64_t kBlueWeight = ToFixed(0.114);
constexpr uint64_t kFaintness = ToFixed(0.7);

// The exact value of the floating-point products, cut toward zero: white gives 254. In fixed point the sum is exact
// and stays below 2^64, whatever precision the floating-point unit of the host process is set to.
BYTE GrayLevel(const Color& color) {
  return static_cast<BYTE>((kRedWeight * color.GetR() + kGreenWeight * color.GetG() + kBlueWeight * color.GetB()) >>
                           kFractionBits);
}

// 255 gives 178.
BYTE FaintAlpha(BYTE alpha) {
  return static_cast<BYTE>(kFaintness * alpha >> kFractionBits);
}

ARGB GrayPixel(ARGB pixel) {
  if ((pixel & ~ARGB{Color::Black}) == 0) return 0;
  const Color color(pixel);
  const BYTE gray = GrayLevel(color);
  return Color::MakeARGB(FaintAlpha(color.GetA()), gray, gray, gray);
}

// The pixel rows of a whole bitmap, in its own format.
class CLockedRows {
 public:
  CLockedRows(Gdiplus::Bitmap& bitmap, Gdiplus::ImageLockMode mode) : m_bitmap(bitmap) {
    const Gdiplus::Rect all(0, 0, bitmap.GetWidth(), bitmap.GetHeight());
    m_isLocked = bitmap.LockBits(&all, mode, bitmap.GetPixelFormat(), &m_data) == Gdiplus::Ok;
  }
  ~CLockedRows() {
    if (m_isLocked) m_bitmap.UnlockBits(&m_data);
  }
  CLockedRows(const CLockedRows&) = delete;
  CLockedRows& operator=(const CLockedRows&) = delete;

  explicit operator bool() const { return m_isLocked; }
  void* Row(int y) const { return static_cast<std::byte*>(m_data.Scan0) + y * m_data.Stride; }

 private:
  Gdiplus::Bitmap& m_bitmap;
  Gdiplus::BitmapData m_data{};
  bool m_isLocked;
};

bool CopyRows(Gdiplus::Bitmap& source, Gdiplus::Bitmap& target, bool makePixelsGray) {
  const CLockedRows from(source, Gdiplus::ImageLockModeRead);
  const CLockedRows to(target, Gdiplus::ImageLockModeWrite);
  if (!from || !to) return false;
  const UINT width = source.GetWidth();
  const size_t rowSize = (width * Gdiplus::GetPixelFormatSize(source.GetPixelFormat()) + 7) / 8;
  for (int y = 0, height = source.GetHeight(); y < height; ++y) {
    std::memcpy(to.Row(y), from.Row(y), rowSize);
    if (!makePixelsGray) continue;
    for (ARGB& pixel : std::span(static_cast<ARGB*>(to.Row(y)), width)) pixel = GrayPixel(pixel);
  }
  return true;
}

bool CopyPaletteInGray(Gdiplus::Bitmap& source, Gdiplus::Bitmap& target) {
  std::vector<std::byte> buffer(std::max<size_t>(source.GetPaletteSize(), sizeof(Gdiplus::ColorPalette)));
  const auto palette = reinterpret_cast<Gdiplus::ColorPalette*>(buffer.data());
  if (source.GetPalette(palette, buffer.size()) != Gdiplus::Ok) return false;
  for (ARGB& entry : std::span(&palette->Entries[0], palette->Count)) {
    const BYTE gray = GrayLevel(entry);
    entry = Color(gray, gray, gray).GetValue();
  }
  return target.SetPalette(palette) == Gdiplus::Ok;
}

}  // namespace

std::unique_ptr<Gdiplus::Bitmap> MakeGrayBitmap(Gdiplus::Bitmap& source, bool copyOnly) {
  const Gdiplus::PixelFormat format = source.GetPixelFormat();
  const bool isIndexed = format == PixelFormat8bppIndexed || format == PixelFormat4bppIndexed;
  if (!isIndexed && format != PixelFormat32bppARGB) return nullptr;
  auto gray = std::make_unique<Gdiplus::Bitmap>(source.GetWidth(), source.GetHeight(), format);
  if (isIndexed && !CopyPaletteInGray(source, *gray)) return nullptr;
  return CopyRows(source, *gray, !isIndexed && !copyOnly) ? std::move(gray) : nullptr;
}

int GetBmpEncoderClsid(CLSID& clsid) {
  UINT count = 0;
  UINT size = 0;
  if (!win::EnsureGdiPlus() || Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok) return -1;
  std::vector<std::byte> buffer(size);
  const auto encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (Gdiplus::GetImageEncoders(count, size, encoders) != Gdiplus::Ok) return -1;
  for (UINT index = 0; index < count; ++index) {
    if (encoders[index].MimeType == std::wstring_view(L"image/bmp")) {
      clsid = encoders[index].Clsid;
      return index;
    }
  }
  return -1;
}

bool SaveBitmapAsBmp(HBITMAP bitmap, const std::wstring& path) {
  CLSID encoder;
  if (!bitmap || GetBmpEncoderClsid(encoder) < 0) return false;
  return Gdiplus::Bitmap(bitmap, nullptr).Save(path.c_str(), &encoder, nullptr) == Gdiplus::Ok;
}

std::wstring SaveBackgroundBitmap(HBITMAP bitmap) {
  constexpr unsigned kNameCount = 1000;
  static std::minstd_rand numbers;
  static std::wstring lastPath;
  static unsigned lastNumber = kNameCount;

  const std::wstring folder = win::JoinPath(GetAppDataDir(), L"Tessavar");
  win::CreateFolders(folder);
  if (!lastPath.empty()) DeleteFileW(lastPath.c_str());
  // Mends a skin change that went unseen: never the last name again, since a page showing it would not reload.
  unsigned number = lastNumber;
  while (number == lastNumber) number = numbers() % kNameCount;
  lastNumber = number;
  lastPath = win::Format(L"%s\\htmlbkgnd_%04d.bmp", folder, number);
  SaveBitmapAsBmp(bitmap, lastPath);
  return lastPath;
}

}  // namespace tidex
