#include "core/ui/IconFile.h"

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

BITMAPINFOHEADER MakeHeader(const BITMAP& shape, WORD depth) {
  const DWORD rowSize = (shape.bmWidth * depth + 31) / 32 * 4;
  return {.biSize = sizeof(BITMAPINFOHEADER),
          .biWidth = shape.bmWidth,
          .biHeight = shape.bmHeight,
          .biPlanes = 1,
          .biBitCount = depth,
          .biCompression = BI_RGB,
          .biSizeImage = rowSize * shape.bmHeight};
}

std::optional<std::string> ReadBits(HBITMAP bitmap, const BITMAPINFOHEADER& header) {
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[3];  // the system writes a mask's palette here
  } info{header};
  std::string bits(header.biSizeImage, '\0');
  const win::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const int rows = GetDIBits(dc.get(), bitmap, 0, header.biHeight, bits.data(), reinterpret_cast<BITMAPINFO*>(&info),
                             DIB_RGB_COLORS);
  return rows == header.biHeight ? std::optional(bits) : std::nullopt;
}

}  // namespace

bool SaveIconToFile(HICON icon, const std::wstring& path) {
  ICONINFO parts;
  if (!icon || !GetIconInfo(icon, &parts)) return false;
  const win::UniqueBitmap color(parts.hbmColor);
  const win::UniqueBitmap mask(parts.hbmMask);
  BITMAP shape;
  if (!color || !GetObjectW(color.get(), sizeof(shape), &shape)) return false;

  BITMAPINFOHEADER colorHeader = MakeHeader(shape, kColorDepth);
  const BITMAPINFOHEADER maskHeader = MakeHeader(shape, kMaskDepth);
  const IconDirectory directory{.width = LOBYTE(shape.bmWidth),
                                .height = LOBYTE(shape.bmHeight),
                                .imageSize = colorHeader.biSize + colorHeader.biSizeImage + maskHeader.biSizeImage};
  if (directory.imageOffset + directory.imageSize > kLargestFile) return false;

  const std::optional<std::string> colorBits = ReadBits(color.get(), colorHeader);
  const std::optional<std::string> maskBits = ReadBits(mask.get(), maskHeader);
  colorHeader.biHeight *= 2;  // in an icon file it covers the mask too
  // Whoever reads the earlier icon may still hold the file open.
  return colorBits && maskBits &&
         win::WriteWholeFile(path, BytesOf(directory) + BytesOf(colorHeader) + *colorBits + *maskBits, FILE_SHARE_READ);
}

}  // namespace tidex
