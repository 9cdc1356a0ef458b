/*
 * Draws a square icon in memory and returns it as the bytes of an .ico file. The id is folded into
 * a number that picks the tile's colour and the mark. For each pixel, the distances to the
 * outlines of mark and tile become, through Coverage, the share of white and the opacity. The
 * image is built before the directory, which has to state its size.
 */
#include "sample/ProgramIcon.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace sample {
namespace {

constexpr int kSide = 48;
constexpr COLORREF kColours[] = {RGB(232, 84, 74),  RGB(245, 158, 46),  RGB(58, 176, 110), RGB(38, 166, 190),
                                 RGB(66, 133, 230), RGB(134, 100, 214), RGB(224, 96, 156)};

// How much of a pixel lies inside a shape, from its distance to the outline (negative inside).
double Coverage(double distance) {
  // A pixel centred on the outline is half covered; the soft edge reaches half a pixel to either
  // side.
  return std::clamp(0.5 - distance, 0.0, 1.0);
}

double DistanceToTile(double x, double y) {
  constexpr double kStraight = 12, kRadius = 10;
  // A square reaching 12 from the centre, widened by 10 all round: the tile ends at 22, inside the
  // outermost pixel centres at 23.5.
  return std::hypot(std::max(std::abs(x) - kStraight, 0.0), std::max(std::abs(y) - kStraight, 0.0)) - kRadius;
}

// A ring, a diamond or a triangle.
double DistanceToMark(int mark, double x, double y) {
  // The band lies between 6.5 and 11.5 from the centre.
  if (mark == 0) return std::abs(std::hypot(x, y) - 9) - 2.5;
  // Dividing by the root of 2 turns the sum into a true distance, so this edge is as soft as the
  // others.
  if (mark == 1) return (std::abs(x) + std::abs(y) - 13) / std::sqrt(2.0);
  // The farthest of the three sides decides. The left one stands at x = -7; the slanted ones meet
  // at x = 12.
  return std::max(-x - 7, (x + std::abs(y) * std::sqrt(3.0)) / 2 - 6);
}

template <class T>
void Append(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

}  // namespace

std::string DrawProgramIcon(const std::wstring& programId) {
  // Unsigned, so a long id wraps round harmlessly. "2001" gives 55329: remainder 1 by 7 is the
  // second colour, remainder 0 by 3 the ring.
  const unsigned seed = std::accumulate(programId.begin(), programId.end(), 0u,
                                        [](unsigned sum, wchar_t character) { return sum * 10 + character; });
  const COLORREF colour = kColours[seed % std::size(kColours)];

  std::string image;
  // An icon's height counts the colour rows and the mask rows together.
  Append(image, BITMAPINFOHEADER{.biSize = sizeof(BITMAPINFOHEADER),
                                 .biWidth = kSide,
                                 .biHeight = 2 * kSide,
                                 .biPlanes = 1,
                                 .biBitCount = 32});
  // Rows are stored from the bottom up, which does not show, as all shapes are symmetric about the
  // x axis.
  for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
    const double x = pixel % kSide - (kSide - 1) / 2.0, y = pixel / kSide - (kSide - 1) / 2.0;
    const double white = Coverage(DistanceToMark(seed % 3, x, y));
    const auto mix = [white](BYTE channel) { return static_cast<BYTE>(std::lerp(channel, 255, white)); };
    // RGBQUAD begins with blue, hence the reversed order; its fourth byte carries the opacity.
    Append(image, RGBQUAD{mix(GetBValue(colour)), mix(GetGValue(colour)), mix(GetRValue(colour)),
                          static_cast<BYTE>(255 * Coverage(DistanceToTile(x, y)))});
  }
  // Mask rows are padded to 32 bits: 48 pixels take 8 bytes.
  constexpr int kMaskRowBytes = (kSide + 31) / 32 * 4;
  image.append(kSide * kMaskRowBytes, '\0');

  // The directory: one icon, then its size, planes, depth, length and offset.
  std::string file;
  Append(file, std::to_array<WORD>({0, 1, 1, MAKEWORD(kSide, kSide), 0, 1, 32}));
  Append(file, static_cast<DWORD>(image.size()));
  // The size is read before this append: 18 bytes so far and 4 for the offset itself make 22,
  // where the image begins.
  Append(file, static_cast<DWORD>(file.size() + sizeof(DWORD)));
  return file + image;
}

}  // namespace sample
