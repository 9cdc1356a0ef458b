/*
 * Checks the skinned scroll bar at two levels. The thumb arithmetic is tested as plain functions,
 * forwards from position to offset and back again. The bar itself is attached to a real window,
 * driven by mouse messages sent straight to it, and judged by the scroll requests that the window
 * records and by counts of painter calls.
 */
#include "win/SkinnedScrollBar.h"

#include <gmock/gmock.h>

#include <vector>

#include "win/Geometry.h"
#include "win/Window.h"

namespace win {
namespace {

using testing::ElementsAre;

SCROLLINFO Info(int max, UINT page, int position) {
  return {.cbSize = sizeof(SCROLLINFO), .fMask = SIF_ALL, .nMin = 0, .nMax = max, .nPage = page, .nPos = position};
}

TEST(ThumbSpan, FollowsThePageAndPositionAndKeepsItsMinimum) {
  struct Case {
    SCROLLINFO info;
    int track;
    int minThumb;
    std::optional<std::pair<int, int>> span;  // offset, length
  };
  // The range 0 to 9 has ten units and the page takes 5, so the thumb is 100 * 5 / 10 = 50 long
  // and the last position is 9 - 5 + 1 = 5.
  const Case cases[] = {
      {Info(9, 5, 0), 100, 8, std::pair{0, 50}},
      {Info(9, 5, 5), 100, 8, std::pair{50, 50}},     // the last position puts the thumb at the end
      {Info(9, 5, 9), 100, 8, std::pair{50, 50}},     // beyond it counts as the last
      {Info(99, 1, 99), 100, 20, std::pair{80, 20}},  // a tiny page gets the minimum
      {Info(9, 10, 0), 100, 8, std::nullopt},         // nothing to scroll
      {Info(9, 5, 0), 10, 20, std::nullopt},          // the track cannot hold the thumb
  };
  for (const Case& test : cases) {
    const auto span = GetThumbSpan(test.info, test.track, test.minThumb);
    // Ends the test on a mismatch, since the comparison below reads both optionals.
    ASSERT_EQ(span.has_value(), test.span.has_value()) << test.info.nMax << " " << test.track;
    if (span) {
      EXPECT_EQ(std::pair(span->offset, span->length), *test.span) << test.info.nPos;
    }
  }
  // The last position is 30 - 7 + 1 = 24. The thumb is about 200 * 7 / 31 = 45 long, which leaves
  // 155 of track for 24 steps, so each position has an offset of its own and must survive the way
  // there and back.
  const SCROLLINFO info = Info(30, 7, 0);
  for (int position = 0; position <= 24; ++position) {
    SCROLLINFO at = info;
    at.nPos = position;
    const auto span = GetThumbSpan(at, 200, 20);
    ASSERT_TRUE(span);
    EXPECT_EQ(PositionAtThumbOffset(info, 200, span->length, span->offset), position);
  }
  // Offsets outside the track are held at its ends: -30 gives the first position and 500 the last.
  EXPECT_EQ(PositionAtThumbOffset(info, 200, 45, -30), 0);
  EXPECT_EQ(PositionAtThumbOffset(info, 200, 45, 500), 24);
}

// A window that records the scroll requests of its bar.
class CScrolledWindow : public CWindowImpl {
 public:
  std::vector<std::pair<int, int>> requests;  // code, position

 private:
  MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM) override {
    if (message != WM_VSCROLL) return std::nullopt;
    // The position travels as a signed 16-bit half of wParam; without the cast a negative one
    // would read as a large positive number.
    requests.emplace_back(LOWORD(wParam), static_cast<SHORT>(HIWORD(wParam)));
    return 0;
  }
};

// Kept outside the fixture because the painters capture nothing; set back to zero before each
// case.
int g_trackPaints = 0;
int g_thumbPaints = 0;

class SkinnedScrollBar : public testing::Test {
 protected:
  void SetUp() override {
    g_trackPaints = g_thumbPaints = 0;
    SetSkinnedScrollPainters(
        {.track = [](HDC, const RECT&) { ++g_trackPaints; }, .thumb = [](HDC, const RECT&) { ++g_thumbPaints; }});
    ASSERT_TRUE(m_window.Create({.style = WS_POPUP | WS_VISIBLE, .rect = MakeRect(0, 0, 200, 300)}));
    ASSERT_TRUE(AttachSkinnedScrollBar(Window()));
  }
  // The painters are set without naming a window, so they are taken away again after each case.
  void TearDown() override { SetSkinnedScrollPainters({}); }

  HWND Window() const { return m_window.Handle(); }
  LONG ClientWidth() const {
    RECT client{};
    GetClientRect(Window(), &client);
    return client.right;
  }
  // Screen coordinates of a point in the window.
  LPARAM At(POINT point) const {
    RECT frame{};
    GetWindowRect(Window(), &frame);
    return MAKELPARAM(frame.left + point.x, frame.top + point.y);
  }
  // WM_MOUSEMOVE and WM_LBUTTONUP carry client coordinates, while the hit test and the non-client
  // press carry screen ones. The point is counted from the window's corner, hence the detour over
  // the screen.
  LPARAM ClientAt(POINT point) const {
    RECT frame{};
    GetWindowRect(Window(), &frame);
    POINT client{frame.left + point.x, frame.top + point.y};
    ScreenToClient(Window(), &client);
    return MAKELPARAM(client.x, client.y);
  }
  void Press(POINT point) {
    // The hit test goes first, as with real input, and its answer is the wParam of the press.
    const auto hit = SendMessageW(Window(), WM_NCHITTEST, 0, At(point));
    ASSERT_EQ(hit, HTVSCROLL);
    SendMessageW(Window(), WM_NCLBUTTONDOWN, hit, At(point));
  }

  CScrolledWindow m_window;
};

TEST_F(SkinnedScrollBar, TakesRoomOnlyWhileShownAndTheRecordIsFoundByItsProperty) {
  EXPECT_NE(GetPropW(Window(), L"CoolSBSubclassPtr"), nullptr);
  // A second attachment is refused while the first one stands.
  EXPECT_FALSE(AttachSkinnedScrollBar(Window()));
  EXPECT_EQ(ClientWidth(), 200);
  EXPECT_FALSE(SkinnedScrollBarRect(Window()));

  SCROLLINFO info = Info(20, 5, 30);
  info.fMask |= SIF_DISABLENOSCROLL;
  // Position 30 is past the end, so it becomes 20 - 5 + 1 = 16.
  EXPECT_EQ(SetSkinnedScrollInfo(Window(), info), 16) << "kept within the range";
  EXPECT_TRUE(IsSkinnedScrollBarShown(Window()));
  EXPECT_EQ(ClientWidth(), 200 - GetSystemMetrics(SM_CXVSCROLL));
  const RECT bar = *SkinnedScrollBarRect(Window());
  EXPECT_EQ(bar.left, ClientWidth());
  EXPECT_EQ(Height(bar), 300);

  // RDW_FRAME takes in the non-client area where the bar lies, and RDW_UPDATENOW has it painted
  // before the counters are read.
  RedrawWindow(Window(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_GT(g_trackPaints, 0);
  EXPECT_GT(g_thumbPaints, 0);

  ShowSkinnedScrollBar(Window(), false);
  EXPECT_EQ(ClientWidth(), 200);
  DetachSkinnedScrollBar(Window());
  EXPECT_EQ(GetPropW(Window(), L"CoolSBSubclassPtr"), nullptr);
  EXPECT_EQ(SetSkinnedScrollPos(Window(), 3), 0) << "the system's bar, once detached";
}

TEST_F(SkinnedScrollBar, ClicksStepAndTheThumbFollowsTheDragUntilThePointerStraysTooFar) {
  SetSkinnedScrollInfo(Window(), Info(20, 5, 4));
  ShowSkinnedScrollBar(Window(), true);
  SetSkinnedScrollMinThumb(Window(), 20);
  const RECT bar = *SkinnedScrollBarRect(Window());
  // Stays valid through the presses below, because the window only records requests and never
  // moves the position from 4.
  const RECT thumb = *SkinnedScrollThumbRect(Window());
  EXPECT_GE(Height(thumb), 20);

  // The three presses hit the upper arrow, the track below the thumb and the track above it. Each
  // gives one step and its end, although no button release is sent.
  Press({Center(bar).x, bar.top + 2});
  Press({Center(bar).x, thumb.bottom + 10});
  Press({Center(bar).x, thumb.top - 2});
  EXPECT_THAT(m_window.requests,
              ElementsAre(std::pair(SB_LINEUP, 0), std::pair(SB_ENDSCROLL, 0), std::pair(SB_PAGEDOWN, 0),
                          std::pair(SB_ENDSCROLL, 0), std::pair(SB_PAGEUP, 0), std::pair(SB_ENDSCROLL, 0)));

  m_window.requests.clear();
  const POINT grab = Center(thumb);
  Press(grab);
  const POINT lowest{grab.x, bar.bottom - 1};
  SendMessageW(Window(), WM_MOUSEMOVE, 0, ClientAt(lowest));
  // Straying this far puts the thumb back at 4, where the drag began; the next move returns to the
  // bar and takes up 16, the last position, again.
  SendMessageW(Window(), WM_MOUSEMOVE, 0, ClientAt({grab.x - 300, lowest.y}));  // far to the left
  SendMessageW(Window(), WM_MOUSEMOVE, 0, ClientAt(lowest));
  SendMessageW(Window(), WM_LBUTTONUP, 0, ClientAt(lowest));
  EXPECT_THAT(m_window.requests,
              ElementsAre(std::pair(SB_THUMBTRACK, 16), std::pair(SB_THUMBTRACK, 4), std::pair(SB_THUMBTRACK, 16),
                          std::pair(SB_THUMBPOSITION, 16), std::pair(SB_ENDSCROLL, 0)));
  // The release of the button must also give up the mouse capture.
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
}  // namespace win
