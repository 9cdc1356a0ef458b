// A window with an empty white page and one frame, for the tests of controls and animations.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/ui/ThemedWindow.h"
#include "support/ScreenPixels.h"
#include "support/ThemeEnvironment.h"

namespace tidex::test {

class CControlStage final : public CThemedWindow {
 public:
  CControlStage() : CThemedWindow(WritePage()) {
    SetUpTheme();
    EXPECT_TRUE(ShowInFront(nullptr));
  }

  CElement Frame() const { return FindElementById(2); }
  CElement Label() const { return FindElementById(3); }

  // The area as the screen shows it once the paints that are due have run, row by row, each pixel as 0x00RRGGBB.
  std::vector<DWORD> Screen(const RECT& area) const {
    UpdateWindow(Handle());
    return ReadScreenPixels(Handle(), area);
  }

  // The same after a paint of the whole window.
  std::vector<DWORD> FreshScreen(const RECT& area) const {
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return Screen(area);
  }

  COLORREF PixelAt(int x, int y) const {
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const HDC dc = GetDC(Handle());
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(Handle(), dc);
    return color;
  }

 private:
  static std::wstring WritePage() {
    return WritePageFile(R"(<page><frame id="1" w="400" h="300" fill="#ffffff">
        <frame id="2" x="0" y="200" w="100" h="40" fill="#000000"/><text id="3" x="200" y="200" w="50" h="20"/>
        </frame></page>)");
  }

  bool InitPage() override { return true; }
};

}  // namespace tidex::test
