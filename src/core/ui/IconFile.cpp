#include "core/ui/IconFile.h"

#include <algorithm>
#include <optional>

#include "win/Files.h"
#include "win/Handles.h"

namespace tidex {
namespace {

constexpr size_t kLargestFile = 8192;
constexpr WORD kColorDepth = 32;
constexpr WORD kMaskDepth = 1;

#pragma pack(push, 2)
// The file header with its one directory entry.
struct IconDirectory {
  WORD reserved = 0;
  WORD type = 1;
  WORD imageCount = 1;
  BYTE width = 0;
  BYTE height = 0;
  BYTE colorCount = 0;
  BYTE entryReserved = 0;
  WORD planes = 1;
  WORD bitCount = kColorDepth;
  DWORD imageSize = 0;
  DWORD imageOffset = sizeof(IconDirectory);
};
#pragma pack(pop)
static_assert(sizeof(IconDirectory) == 22);

template <typename Record>
std::string BytesOf(const Record& record) {
  return {reinterpret_cast<const char*>(&record), sizeof(record)};
}

// A header as GetDIBits takes it: the three colour masks of bit fields, or a mask's palette, follow it.
struct BitmapInfo {
  BITMAPINFOHEADER header;
  DWORD colors[3];
};

// Whether the system keeps the bitmap's pixels in bit fields, whose three colour masks then follow its header.
bool UsesBitFields(HBITMAP bitmap) {
  BitmapInfo info{.header = {.biSize = sizeof(BITMAPINFOHEADER)}};
  const win::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  return GetDIBits(dc.get(), bitmap, 0, 0, nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS) &&
         info.header.biCompression == BI_BITFIELDS;
}

BitmapInfo MakeHeader(const BITMAP& shape, WORD depth, DWORD compression = BI_RGB) {
  const DWORD rowSize = (shape.bmWidth * depth + 31) / 32 * 4;
  return {.header = {.biSize = sizeof(BITMAPINFOHEADER),
                     .biWidth = shape.bmWidth,
                     .biHeight = shape.bmHeight,
                     .biPlanes = 1,
                     .biBitCount = depth,
                     .biCompression = compression,
                     .biSizeImage = rowSize * shape.bmHeight}};
}

// The header as the file holds it: 40 bytes, and the masks for bit fields.
size_t StoredHeaderSize(const BitmapInfo& info) {
  return sizeof(info.header) + (info.header.biCompression == BI_BITFIELDS ? sizeof(info.colors) : 0);
}

// Fills the masks of bit fields into `info`.
std::optional<std::string> ReadBits(HBITMAP bitmap, BitmapInfo& info) {
  BitmapInfo asked = info;
  std::string bits(info.header.biSizeImage, '\0');
  const win::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const int rows = GetDIBits(dc.get(), bitmap, 0, info.header.biHeight, bits.data(),
                             reinterpret_cast<BITMAPINFO*>(&asked), DIB_RGB_COLORS);
  if (rows != info.header.biHeight) return std::nullopt;
  std::ranges::copy(asked.colors, info.colors);
  return bits;
}

}  // namespace

bool SaveIconToFile(HICON icon, const std::wstring& path) {
  ICONINFO parts;
  if (!icon || !GetIconInfo(icon, &parts)) return false;
  const win::UniqueBitmap color(parts.hbmColor);
  const win::UniqueBitmap mask(parts.hbmMask);
  BITMAP shape;
  if (!color || !GetObjectW(color.get(), sizeof(shape), &shape)) return false;

  BitmapInfo colorHeader = MakeHeader(shape, kColorDepth, UsesBitFields(color.get()) ? BI_BITFIELDS : BI_RGB);
  BitmapInfo maskHeader = MakeHeader(shape, kMaskDepth);
  const size_t colorHeaderSize = StoredHeaderSize(colorHeader);
  const IconDirectory directory{.width = LOBYTE(shape.bmWidth),
                                .height = LOBYTE(shape.bmHeight),
                                .imageSize = static_cast<DWORD>(colorHeaderSize + colorHeader.header.biSizeImage +
                                                                maskHeader.header.biSizeImage)};
  if (directory.imageOffset + directory.imageSize > kLargestFile) return false;

  const std::optional<std::string> colorBits = ReadBits(color.get(), colorHeader);
  const std::optional<std::string> maskBits = ReadBits(mask.get(), maskHeader);
  colorHeader.header.biHeight *= 2;  // in an icon file it covers the mask too
  const std::string storedHeader = BytesOf(colorHeader).substr(0, colorHeaderSize);
  // Whoever reads the earlier icon may still hold the file open.
  return colorBits && maskBits &&
         win::WriteWholeFile(path, BytesOf(directory) + storedHeader + *colorBits + *maskBits, FILE_SHARE_READ);
}

}  // namespace tidex
