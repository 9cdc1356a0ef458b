#include "page/controls/FiveStarScoreCtrl.h"

#include <algorithm>
#include <cmath>

#include "win/Geometry.h"

namespace tidex {
namespace {

constexpr int kStars = 5;
constexpr float kMaxScore = 10;
constexpr float kLowestYellowScore = 6;

}  // namespace

StarCount CountStars(float score) {
  const float stars = score > 0 ? std::min(score, kMaxScore) / (kMaxScore / kStars) : 0;
  const int tenths = std::lround(static_cast<double>(stars) * 10);
  const int full = tenths / 10;
  const bool half = tenths % 10 != 0;
  return {.full = full, .half = half, .empty = kStars - full - half, .red = score < kLowestYellowScore};
}

void CFiveStarScoreCtrl::SetImages(StarImageSet images) {
  m_images = std::move(images);
  m_picturesStale = true;
  Redraw();
}

void CFiveStarScoreCtrl::SetScore(float score) {
  const StarCount stars = CountStars(score);
  if (stars == m_stars) return;
  m_picturesStale |= stars.red != m_stars.red;
  m_stars = stars;
  Redraw();
}

void CFiveStarScoreCtrl::LoadPictures() {
  m_full = CPicture::Load(m_stars.red ? m_images.redFull : m_images.yellowFull);
  m_half = CPicture::Load(m_stars.red ? m_images.redHalf : m_images.yellowHalf);
  m_empty = CPicture::Load(m_images.gray);
  m_picturesStale = false;
}

void CFiveStarScoreCtrl::Paint(HDC dc, const RECT& rect) {
  if (m_picturesStale) LoadPictures();
  if (!m_full) return;
  Gdiplus::Graphics graphics(dc);
  const SIZE size = m_full.ScaledSize();
  RECT star = win::MakeRect(rect.left, win::CenteredIn(rect, size).top, size.cx, size.cy);
  const auto drawStars = [&](const CPicture& picture, int count) {
    for (; picture && count > 0; --count) {
      picture.Draw(graphics, star);
      star = win::Offset(star, size.cx, 0);
    }
  };
  drawStars(m_full, m_stars.full);
  drawStars(m_half, m_stars.half);
  drawStars(m_empty, m_stars.empty);
}

ComPtr<CFiveStarScoreCtrl> CreateFiveStarScoreCtrl(const RECT& rect, const CElement& parent) {
  return CreateCustomControl<CFiveStarScoreCtrl>(rect, parent, SitePlace::First);
}

}  // namespace tidex
