#include "page/panels/PanelSlide.h"

#include <utility>

#include "core/ui/ElementHelpers.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

struct Path {
  LONG from;
  LONG to;
  MoveDirection direction;
};

Path PathOf(CPanelSlide::Way way, const RECT& place) {
  switch (way) {
    case CPanelSlide::Way::OutToRight:
      return {place.left, place.right, MoveDirection::Right};
    case CPanelSlide::Way::OutToBottom:
      return {place.top, place.bottom, MoveDirection::Down};
    case CPanelSlide::Way::InFromTop:
      return {place.top - win::Height(place), place.top, MoveDirection::Down};
    case CPanelSlide::Way::InFromRight:
      break;
  }
  return {place.right, place.left, MoveDirection::Left};
}

}  // namespace

void CPanelSlide::Start(const CElement& site, const RECT& place, Way way, int durationMs, std::function<void()> done) {
  Cancel();
  if (!site) return done();
  m_place = place;
  m_done = std::move(done);
  site.SetRect(place);
  SetElementNewEngineFlag(site, true);

  const Path path = PathOf(way, place);
  m_move = std::make_unique<CAnimationStyleMoveNB>(site, path.from, path.to, durationMs, path.direction,
                                                   THREAD_PRIORITY_HIGHEST);
  m_move->SetCallback(this);
  m_move->Start();
}

void CPanelSlide::Cancel() {
  if (!m_move) return;
  const CElement site = m_move->GetSite();
  m_move.reset();
  site.SetRect(m_place);
  SetElementNewEngineFlag(site, false);
}

void CPanelSlide::OnAnimateEnd(IAnimationStyle&, int, AnimationEnd) {
  Cancel();
  std::exchange(m_done, nullptr)();
}

}  // namespace tidex
