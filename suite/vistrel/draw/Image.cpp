#include "vistrel/draw/Image.h"

#include <algorithm>
#include <array>

#include "vistrel/draw/Scale.h"
#include "win/Files.h"
#include "win/GdiPlus.h"
#include "win/Geometry.h"
#include "win/Strings.h"

namespace vistrel {
namespace {

constexpr int kDensePercent = 150;
constexpr std::wstring_view kExtension = L".png";
constexpr std::wstring_view kDenseExtension = L"@150.png";
// More sizes than this mean that the element is being resized; the old ones will not come back.
constexpr size_t kMaxRenderings = 48;

Bitmap Decode(const std::wstring& path) {
  if (!win::EnsureGdiPlus()) return {};
  Gdiplus::Bitmap file(path.c_str());
  if (file.GetLastStatus() != Gdiplus::Ok) return {};

  Bitmap bitmap({static_cast<LONG>(file.GetWidth()), static_cast<LONG>(file.GetHeight())});
  const Gdiplus::Rect whole(0, 0, bitmap.width, bitmap.height);
  Gdiplus::BitmapData data{};
  if (file.LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok) return {};
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* row = reinterpret_cast<const Color*>(static_cast<const BYTE*>(data.Scan0) + y * data.Stride);
    std::transform(row, row + bitmap.width, bitmap.Row(y), [](Color color) {
      return (Mix(kTransparent, color, WeightOf(AlphaOf(color))) & ~kBlack) | (color & kBlack);
    });
  }
  file.UnlockBits(&data);
  return bitmap;
}

// The two source pixels around the centre of a target pixel, and the weight of the second.
struct Sample {
  int first;
  int second;
  uint32_t weight;
};

Sample SampleAt(int target, int targetLength, int sourceStart, int sourceLength) {
  constexpr int kOne = kFullWeight;
  const int centre = MulDiv(2 * target + 1, sourceLength * kOne, 2 * targetLength) - kOne / 2;
  const int position = std::clamp(centre, 0, (sourceLength - 1) * kOne);
  const int first = position / kOne;
  return {sourceStart + first, sourceStart + std::min(first + 1, sourceLength - 1),
          static_cast<uint32_t>(position % kOne)};
}

void Resample(const Bitmap& source, const RECT& from, Bitmap& target, const RECT& to) {
  if (IsRectEmpty(&from) || IsRectEmpty(&to)) return;
  std::vector<Sample> columns(win::Width(to));
  for (int x = 0; x < win::Width(to); ++x) columns[x] = SampleAt(x, win::Width(to), from.left, win::Width(from));

  for (int y = 0; y < win::Height(to); ++y) {
    const Sample row = SampleAt(y, win::Height(to), from.top, win::Height(from));
    const Color* upper = source.Row(row.first);
    const Color* lower = source.Row(row.second);
    std::ranges::transform(columns, target.Row(to.top + y) + to.left, [&](const Sample& column) {
      return Mix(Mix(upper[column.first], upper[column.second], column.weight),
                 Mix(lower[column.first], lower[column.second], column.weight), row.weight);
    });
  }
}

// Where the three slices of one axis begin and end.
std::array<LONG, 4> Cuts(LONG start, LONG length, LONG before, LONG after, int percent) {
  before = std::min<LONG>(MulDiv(before, percent, kUnscaledPercent), length);
  after = std::min<LONG>(MulDiv(after, percent, kUnscaledPercent), length - before);
  return {start, start + before, start + length - after, start + length};
}

}  // namespace

const Bitmap& CImage::Decoded() const {
  if (m_decoded) return *m_decoded;
  std::wstring path = m_source.path;
  m_density = kUnscaledPercent;
  if (ScalePercent() > kUnscaledPercent && win::EndsWithNoCase(path, kExtension)) {
    const std::wstring dense = path.substr(0, path.size() - kExtension.size()).append(kDenseExtension);
    if (win::FileExists(dense)) {
      path = dense;
      m_density = kDensePercent;
    }
  }
  return m_decoded.emplace(Decode(path));
}

SIZE CImage::NaturalSize(int frameCount) const {
  const Bitmap& decoded = Decoded();
  return {MulDiv(decoded.width, ScalePercent(), m_density * frameCount),
          MulDiv(decoded.height, ScalePercent(), m_density)};
}

const Bitmap& CImage::Render(Frame frame, SIZE size) const {
  const Bitmap& decoded = Decoded();
  if (decoded.pixels.empty() || (frame.count == 1 && size.cx == decoded.width && size.cy == decoded.height)) {
    return decoded;
  }
  const std::tuple key(frame.index, frame.count, size.cx, size.cy);
  if (const auto found = m_rendered.find(key); found != m_rendered.end()) return found->second;
  if (m_rendered.size() >= kMaxRenderings) m_rendered.clear();

  const RECT& slice = m_source.slice;
  const LONG frameLeft = decoded.width * frame.index / frame.count;
  const auto fromX = Cuts(frameLeft, decoded.width / frame.count, slice.left, slice.right, m_density);
  const auto fromY = Cuts(0, decoded.height, slice.top, slice.bottom, m_density);
  const auto toX = Cuts(0, size.cx, slice.left, slice.right, ScalePercent());
  const auto toY = Cuts(0, size.cy, slice.top, slice.bottom, ScalePercent());
  Bitmap& result = m_rendered.try_emplace(key, size).first->second;
  for (size_t y = 0; y + 1 < toY.size(); ++y) {
    for (size_t x = 0; x + 1 < toX.size(); ++x) {
      Resample(decoded, {fromX[x], fromY[y], fromX[x + 1], fromY[y + 1]}, result,
               {toX[x], toY[y], toX[x + 1], toY[y + 1]});
    }
  }
  return result;
}

}  // namespace vistrel
