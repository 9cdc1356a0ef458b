// An icon on a background, with a ring that turns around it while the page works. UI thread only.
#pragma once

#include <map>
#include <string>

#include "core/threads/DelayCall.h"
#include "page/controls/CustomSite.h"
#include "page/controls/Picture.h"

namespace tidex {

class CAnimnRotateCtrl final : public CCustomSite {
 public:
  // Paths of pictures.
  void SetImages(const std::wstring& background, const std::wstring& icon, const std::wstring& ring);
  void StartRotate(float degreesPerTick);
  // Also turns the ring back to its start.
  void StopRotate();

 private:
  void Paint(HDC dc, const RECT& rect) override;
  // The background, the icon and the ring turned by the angle, over a rectangle of the size at (0, 0).
  void Compose(Gdiplus::Graphics& graphics, SIZE size, float angle) const;

  CPicture m_background;
  CPicture m_icon;
  CPicture m_ring;
  float m_angle = 0;
  ScopedDelayCall m_tick;
  // The composed control for each angle that the ring has shown at this size; the pictures' change empties it.
  std::map<float, CKeptPicture> m_turns;
  SIZE m_turnsSize{};
};

ComPtr<CAnimnRotateCtrl> CreateRotateCtrl(const RECT& rect, const CElement& parent);

}  // namespace tidex
