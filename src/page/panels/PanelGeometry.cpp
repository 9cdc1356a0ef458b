#include "page/panels/PanelGeometry.h"

#include "page/panels/TopPanel.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

enum class Id { LinkBar = 61202 };

}  // namespace

RECT GetAreaBelowBanner(IMainDlgCallback& page) {
  const CElement root = page.GetRootSite();
  RECT area = root.Rect();
  if (const CTopPanel* top = page.GetTopPanel(); top && top->GetSite()) {
    const RECT banner = top->GetSite().Rect();
    area = {banner.left, banner.bottom, banner.right, area.bottom};
  }
  // Mends the list's last tiles hidden under the page's links, out of reach: the area ends above the links.
  if (const CElement bar = root.Find(Id::LinkBar); bar && bar.IsVisible() && bar.Rect().top > area.top) {
    area.bottom = bar.Rect().top;
  }
  return area;
}

POINT GetScreenCenter(const CElement& element) {
  POINT center = win::Center(element.Rect());
  ClientToScreen(element.Window(), &center);
  return center;
}

POINT GetCursorInWindowOf(const CElement& element) {
  POINT cursor{};
  GetCursorPos(&cursor);
  ScreenToClient(element.Window(), &cursor);
  return cursor;
}

}  // namespace tidex
