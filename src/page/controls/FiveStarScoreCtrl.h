// A control that shows a score out of 10 as five stars: red below 6, else yellow. UI thread only.
#pragma once

#include <string>

#include "page/controls/CustomSite.h"
#include "page/controls/Picture.h"

namespace tidex {

// Paths of pictures.
struct StarImageSet {
  std::wstring yellowFull;
  std::wstring yellowHalf;
  std::wstring redFull;
  std::wstring redHalf;
  std::wstring gray;
};

struct StarCount {
  int full = 0;
  bool half = false;
  int empty = 5;
  bool red = false;

  bool operator==(const StarCount&) const = default;
};

StarCount CountStars(float score);

class CFiveStarScoreCtrl final : public CCustomSite {
 public:
  void SetImages(StarImageSet images);
  void SetScore(float score);

 private:
  void Paint(HDC dc, const RECT& rect) override;
  void LoadPictures();

  StarImageSet m_images;
  StarCount m_stars;
  bool m_picturesStale = true;  // loaded when first drawn: most rows of a long list never are
  CPicture m_full;
  CPicture m_half;
  CPicture m_empty;
};

ComPtr<CFiveStarScoreCtrl> CreateFiveStarScoreCtrl(const RECT& rect, const CElement& parent);

}  // namespace tidex
