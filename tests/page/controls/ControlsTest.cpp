/*
 * Checks the page's custom-drawn controls by what they leave in pixels and by what they report to
 * their callbacks. Small rules such as star counts and pseudo progress are tested as plain
 * functions, and kept pictures are compared with a direct drawing on a memory bitmap. The other
 * tests share a fixture that owns a real window on the screen and one list of everything heard, so
 * the order of reports can be checked. Timers and delayed reports run only while a test pumps
 * messages, and several checks depend on nothing being pumped between two reads.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "core/ui/ResourceTable.h"
#include "page/controls/AnimnRotateCtrl.h"
#include "page/controls/ControlStage.h"
#include "page/controls/CustomSite.h"
#include "page/controls/DrawGrayImgCtrl.h"
#include "page/controls/DrawIconCtrl.h"
#include "page/controls/FiveStarScoreCtrl.h"
#include "page/controls/Picture.h"
#include "page/controls/ProgressControl.h"
#include "page/controls/ScanProgress.h"
#include "page/controls/SysFileTreeCtrl.h"
#include "support/MessagePump.h"
#include "support/WindowDriver.h"
#include "win/Dib.h"
#include "win/Geometry.h"

namespace tidex::test {
namespace {

using testing::ElementsAre;

constexpr COLORREF kWhite = RGB(255, 255, 255);

// A picture copied from its kept copy differs from one drawn straight onto the target at most in how its translucent
// pixels round, premultiplied once more: by a level or two.
constexpr int kAntiAliasingLevels = 2;

// The largest difference of one colour channel between two pictures of the same size.
int LargestDifference(const std::vector<DWORD>& first, const std::vector<DWORD>& second) {
  int largest = 0;
  // Pixels past the end of the shorter picture are not compared. The top byte is left out, and
  // 0x00102030 against 0x00132130 differs by 3, 1 and 0, which gives 3.
  for (size_t index = 0; index < std::min(first.size(), second.size()); ++index) {
    for (const int shift : {0, 8, 16}) {
      const int one = (first[index] >> shift) & 0xFF;
      const int other = (second[index] >> shift) & 0xFF;
      largest = std::max(largest, std::abs(one - other));
    }
  }
  return largest;
}

// What the drawing leaves on a white picture of the size.
std::vector<DWORD> DrawnOnWhite(SIZE size, const std::function<void(HDC)>& draw) {
  const BITMAPINFO info = win::TopDownBitmapInfo(size.cx, size.cy);
  void* bits = nullptr;
  // The pixels behind `bits` belong to the bitmap, so they are copied into the vector before it
  // goes. The selection is declared last and so ends first, because a bitmap cannot be deleted
  // while a device context still holds it.
  const win::UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const win::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const win::ScopedSelection selection(dc.get(), bitmap.get());
  PatBlt(dc.get(), 0, 0, size.cx, size.cy, WHITENESS);
  draw(dc.get());
  // GDI may hold drawing calls back in a batch, and reading the bits directly does not wait for
  // them.
  GdiFlush();
  std::vector<DWORD> pixels(static_cast<const DWORD*>(bits), static_cast<const DWORD*>(bits) + size.cx * size.cy);
  // The top byte is no colour and drawing calls differ in what they leave there, so it is cleared
  // to let pictures compare equal by colour alone.
  for (DWORD& pixel : pixels) pixel &= 0xFFFFFF;
  return pixels;
}

// A kept copy is the drawing it was made from, at each size and for each part that it is drawn at, and one made for a
// picture is never shown for the next: the growing icon passes through its sizes, and a tile's picture is replaced.
TEST(KeptPictures, ShowWhatTheDrawingGivesAtEachSizeAndForTheirOwnSource) {
  ASSERT_TRUE(win::EnsureGdiPlus());
  SetUpTheme();
  CPicture picture = CPicture::Load(GetCommonImagePath(L"IDR_ICON_ERROR"));
  ASSERT_TRUE(picture);
  const auto compare = [&](SIZE size, float left, float width) {
    const RECT target = win::MakeRect(0, 0, size.cx, size.cy);
    const auto straight = DrawnOnWhite(size, [&](HDC dc) {
      Gdiplus::Graphics graphics(dc);
      picture.DrawColumns(graphics, target, left, width);
    });
    const auto kept = DrawnOnWhite(size, [&](HDC dc) { picture.DrawColumnsKept(dc, target, left, width); });
    EXPECT_LE(LargestDifference(straight, kept), kAntiAliasingLevels)
        << size.cx << " by " << size.cy << " from " << left;
    // Two blank pictures would agree perfectly, so each case must also differ from bare white.
    EXPECT_NE(straight, DrawnOnWhite(size, [](HDC) {})) << "the picture shows at " << size.cx << " from " << left;
  };
  const float whole = static_cast<float>(picture.Width());
  // The second 24 asks for a size again after a larger one has been drawn, so a copy kept for 48
  // must not be taken for it.
  for (const int side : {4, 7, 12, 24, 48, 24}) compare({side, side}, 0, whole);
  // These two draw part of the picture: first all but five columns at either end, stretched to 200
  // pixels, then five columns from the middle at their own width.
  compare({200, 8}, 5, whole - 10);
  compare({5, 8}, whole / 2, 5);

  picture = CPicture::Load(GetCommonImagePath(L"IDR_TOP_ICON_BKG_GREEN"));
  ASSERT_TRUE(picture);
  // The icon was drawn at 24 by 24 above, so a copy looked up by size alone would show the icon
  // here.
  compare({24, 24}, 0, static_cast<float>(picture.Width()));
}

TEST(Stars, FollowTheScore) {
  // Two points make a star and an odd point a half: 7.3 counts as 7 and gives three stars, a half
  // and one empty, while 5.9 counts as 6 and gives three full ones. The last flag follows the
  // score itself, so it is set for 5.9 and not for 6. Scores outside 0 to 10 count as the nearer
  // end.
  const std::pair<float, StarCount> cases[] = {
      {7.3f, {3, true, 1, false}},   {5.9f, {3, false, 2, true}}, {6, {3, false, 2, false}},
      {9.95f, {5, false, 0, false}}, {0, {0, false, 5, true}},    {12, {5, false, 0, false}},
      {-4, {0, false, 5, true}},
  };
  for (const auto& [score, stars] : cases) EXPECT_EQ(CountStars(score), stars) << score;
}

// An object that answers every query alike.
class CAnsweringObject final : public IUnknown {
 public:
  explicit CAnsweringObject(HRESULT answer) : m_answer(answer) {}
  STDMETHODIMP QueryInterface(REFIID, void** object) override {
    *object = nullptr;
    return m_answer;
  }
  // The object lives on the test's stack, so references are not counted and no Release may delete
  // it.
  STDMETHODIMP_(ULONG) AddRef() override { return 1; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }

 private:
  const HRESULT m_answer;
};

TEST(QuerySiteInterface, AnObjectThatIsNoElementGivesNoneAndOnlyAFailureRaises) {
  EXPECT_FALSE(QuerySiteInterface(nullptr));
  // E_NOINTERFACE is the ordinary answer of an object that is something else and gives an empty
  // result, just as null does. E_FAIL means that the query itself went wrong.
  CAnsweringObject notAnElement(E_NOINTERFACE);
  EXPECT_FALSE(QuerySiteInterface(&notAnElement));
  CAnsweringObject failing(E_FAIL);
  EXPECT_ANY_THROW(QuerySiteInterface(&failing));
}

TEST(PseudoProgress, StaysWithinTheCurrentStepAndNeverCompletes) {
  // Step 2 of 4 covers 25 to 50: a value below it jumps to 25, one inside it grows by 1, and 50 is
  // held until the step changes. In the last step 99 is held, so 100 is not reached, and with no
  // steps at all the value stays as it is.
  EXPECT_EQ(NextPseudoPercent(0, 2, 4), 25);
  EXPECT_EQ(NextPseudoPercent(25, 2, 4), 26);
  EXPECT_EQ(NextPseudoPercent(50, 2, 4), 50);
  EXPECT_EQ(NextPseudoPercent(99, 4, 4), 99);
  EXPECT_EQ(NextPseudoPercent(7, 1, 0), 7);
}

class ControlsTest : public testing::Test, public IDrawIconCtrlCallback, public IScanProgressCallback {
 protected:
  void OnIconHover(bool hovered, const CElement&) override { m_heard.push_back(hovered ? L"hover" : L"leave"); }
  void OnIconClicked(const CElement&) override { m_heard.push_back(L"click"); }
  void OnProgressStep(const std::wstring& name, const std::wstring&) override {
    m_heard.push_back(name);
    // The name is recorded before the hook runs, so a hook that clears the queue cannot lose the
    // report that called it.
    if (m_onProgressStep) m_onProgressStep();
  }

  CControlStage m_stage;
  std::vector<std::wstring> m_heard;
  std::function<void()> m_onProgressStep;
  // Declared last and so destroyed first, before the list that the callbacks made from it write
  // to.
  win::CLifetime m_lifetime;
};

TEST_F(ControlsTest, AnIconIsCentredOrStretchedAndReportsThePointer) {
  EXPECT_FALSE(CreateIconCtrl({}, {}));
  // At one bit a pixel, 32 by 32 takes 128 bytes. Zeros in the AND mask make each pixel opaque and
  // zeros in the XOR mask make it black, so the icon is a solid black square.
  const std::vector<BYTE> black(32 * 32 / 8);
  const win::UniqueIcon icon(CreateIcon(nullptr, 32, 32, 1, 1, black.data(), black.data()));
  const auto control = CreateIconCtrl({0, 0, 100, 100}, m_stage.Root());
  control->SetIcon(icon.get(), {48, 48}, IconFit::Centred);
  // A 48 pixel icon centred in 100 leaves (100 - 48) / 2 = 26 pixels on each side, so 25 is still
  // page and 26 is the icon's first pixel.
  EXPECT_EQ(m_stage.PixelAt(25, 25), kWhite);
  EXPECT_EQ(m_stage.PixelAt(26, 26), RGB(0, 0, 0));
  control->SetIcon(icon.get(), {48, 48}, IconFit::Stretched);
  EXPECT_EQ(m_stage.PixelAt(1, 1), RGB(0, 0, 0));

  control->SetCallback(m_lifetime.Weak<IDrawIconCtrlCallback>(this));
  CWindowDriver driver;
  // The click first brings the pointer onto the control, hence the hover before it. The frame
  // begins at y 200, outside the control, so moving there gives the leave.
  driver.Click(control->GetSite().Get());
  driver.Hover(m_stage.Frame().Get());
  EXPECT_THAT(m_heard, ElementsAre(L"hover", L"click", L"leave"));
}

TEST_F(ControlsTest, PicturesAreDrawnGreyAndABorderNeedsItsTree) {
  const std::wstring picture = GetCommonImagePath(L"IDR_ICON_ERROR");
  CreateGrayImgCtrl({0, 0, 40, 40}, m_stage.Root())->SetImageFile(picture);
  // The first picture cannot be loaded and the last has no name, and the middle one must be drawn
  // all the same.
  CreateRotateCtrl({100, 0, 140, 40}, m_stage.Root())->SetImages(L"missing.png", picture, L"");
  // Both points lie 8 across and 20 down in their control, so they show the same spot of the same
  // picture, once without its colour and once with it.
  const COLORREF gray = m_stage.PixelAt(8, 20);
  const COLORREF red = m_stage.PixelAt(108, 20);
  EXPECT_NE(gray, kWhite);
  EXPECT_EQ(GetRValue(gray), GetBValue(gray));
  EXPECT_GT(GetRValue(red), GetBValue(red));

  // Without a tree window nothing is drawn and the page stays white, while the second control,
  // given a window, draws its line colour.
  CreateTreeBorderDraw({200, 0, 210, 10}, m_stage.Root(), nullptr);
  CreateTreeBorderDraw({220, 0, 230, 10}, m_stage.Root(), m_stage.Handle());
  EXPECT_EQ(m_stage.PixelAt(205, 5), kWhite);
  EXPECT_EQ(m_stage.PixelAt(225, 5), RGB(222, 222, 222));
}

// Pins mends: a clear forgets the current name too, and an owner that clears the queue when it hears of an icon
// gets none started from the empty queue.
TEST_F(ControlsTest, ScanProgressReportsEachIconOnceAndNoneAfterClear) {
  const auto progress = CreateScanProgress({0, 0, 24, 24}, m_stage.Root());
  progress->SetCallback(m_lifetime.Weak<IScanProgressCallback>(this));
  for (const wchar_t* name : {L"a", L"b", L"cleared"}) progress->AddIcon(name, 1, L"missing.png");
  EXPECT_TRUE(progress->ShowNext(false));
  EXPECT_TRUE(progress->ShowNext(false));
  ASSERT_TRUE(PumpUntil([&] { return m_heard.size() == 2; }));
  // Starts the third icon without reporting it. Clear must forget this one as well as the queue,
  // and the exact list a, b, c below would show its name if it did not.
  EXPECT_TRUE(progress->ShowNext(false));
  progress->Clear();
  EXPECT_FALSE(progress->ShowNext(false));

  progress->AddIcon(L"c", 1, L"missing.png");
  progress->ShowNext(true);
  // At least three rather than exactly three: a stray report ends the wait too and then fails the
  // comparison of the list, instead of running into the time limit.
  ASSERT_TRUE(PumpUntil([&] { return m_heard.size() >= 3; }));
  EXPECT_THAT(m_heard, ElementsAre(L"a", L"b", L"c"));

  m_onProgressStep = [&] { progress->Clear(); };
  for (const wchar_t* name : {L"d", L"dropped"}) progress->AddIcon(name, 1, L"missing.png");
  EXPECT_TRUE(progress->ShowNext(false));
  // No message is pumped after the first call, so d is reported from inside this one. The hook
  // clears the queue at that moment, "dropped" is gone, and the call has to look at the queue
  // again and answer false.
  EXPECT_FALSE(progress->ShowNext(false));
  EXPECT_THAT(m_heard, ElementsAre(L"a", L"b", L"c", L"d"));
  // The hook refers to the local `progress` but is stored in the fixture, which outlives it.
  m_onProgressStep = nullptr;
}

// Pins a mend: the bar's timers end with it.
TEST_F(ControlsTest, AProgressBarCreepsOnAndItsTimersEndWithIt) {
  auto bar = CreateProgressControl({0, 0, 400, 4}, m_stage.Root());
  // Positions end at 920, so 5000 is cut to that. Step 2 of 4 begins at 25 percent, and 920 * 25 /
  // 100 = 230 is the first position that the pseudo progress reaches below.
  EXPECT_EQ(bar->SetPos(5000), 920);
  bar->SetStepCount(4);
  bar->SetCurrentStep(2);
  bar->RunPseudoProgress(true);
  ASSERT_TRUE(PumpUntil([&] { return bar->GetPos() > 0; }));
  EXPECT_EQ(bar->GetPos(), 230);

  m_stage.Root().Remove(bar->GetSite());
  // Detach hands over the pointer without releasing it, so this Release gives up the test's own
  // reference. The answer 0 shows that neither the page nor a timer still holds the bar.
  EXPECT_EQ(bar.Detach()->Release(), 0u);
  // Gives a timer that had outlived the bar the time to fire, which would then run on a destroyed
  // object.
  PumpPast(150);
}

// Each control, changed after it has drawn, shows what a new control in the new state shows, pixel for pixel, since
// both copy pictures made by the same steps; and what a paint of its rectangle left is what a paint of the whole
// window gives.
TEST_F(ControlsTest, AKeptPictureIsMadeAgainWhenItsSourceSizeOrStateChanges) {
  const std::wstring picture = GetCommonImagePath(L"IDR_ICON_ERROR");
  const std::vector<BYTE> black(32 * 32 / 8);
  const win::UniqueIcon icon(CreateIcon(nullptr, 32, 32, 1, 1, black.data(), black.data()));
  const RECT ring{150, 0, 240, 90};
  const RECT bar{0, 0, 300, 8};
  const RECT tile{0, 0, 40, 40};
  const auto rotating = [](const wchar_t* background, const wchar_t* loop) {
    return [=](CAnimnRotateCtrl& control) {
      control.SetImages(GetCommonImagePath(background), GetCommonImagePath(L"IDR_TOP_ICON"), GetCommonImagePath(loop));
    };
  };
  const auto green = rotating(L"IDR_TOP_ICON_BKG_GREEN", L"IDR_TOP_ICON_LOOP_GREEN");
  const auto yellow = rotating(L"IDR_TOP_ICON_BKG_YELLOW", L"IDR_TOP_ICON_LOOP_YELLOW");
  // A bar at a position without its ray moving: hiding it stops the ray.
  const auto still = [](int position, ProgressColor color, ProgressBackground background) {
    return [=](CProgressControl& control) {
      control.SetColor(color);
      control.SetBackground(background);
      control.SetPos(position);
      control.ShowProgress(false);
      control.ShowProgress(true);
    };
  };
  const auto normal = still(200, ProgressColor::Normal, ProgressBackground::Picture);
  const auto resized = [](const RECT& rect) { return [=](CCustomSite& control) { control.GetSite().SetRect(rect); }; };

  struct Case {
    const char* what;
    RECT place;
    // Builds the control in its starting state, or with `changed` directly in the state that the
    // change leads to, so that it has never drawn the old one. The size cases ignore the flag,
    // since the loop below sets the new size.
    std::function<ComPtr<CCustomSite>(const RECT&, bool changed)> make;
    // Acts on a control that has already drawn. It casts to the type that the same case's `make`
    // creates, so the two must be kept in step.
    std::function<void(CCustomSite&)> change;
  };
  const auto ringCase = [&](const char* what, RECT place, auto before, auto after, auto change) {
    return Case{what, place,
                [=, this](const RECT& rect, bool changed) -> ComPtr<CCustomSite> {
                  const auto control = CreateRotateCtrl(rect, m_stage.Root());
                  (changed ? after : before)(*control.Get());
                  return control;
                },
                change};
  };
  const auto barCase = [&](const char* what, RECT place, auto before, auto after) {
    return Case{what, place,
                [=, this](const RECT& rect, bool changed) -> ComPtr<CCustomSite> {
                  const auto control = CreateProgressControl(rect, m_stage.Root());
                  (changed ? after : before)(*control.Get());
                  return control;
                },
                [=](CCustomSite& control) {
                  after(static_cast<CProgressControl&>(control));
                  // The loop then reads the screen after only the paints that are due, so the
                  // bar's whole rectangle is asked for here. The other cases leave that to their
                  // setters.
                  control.GetSite().Redraw();
                }};
  };
  const Case cases[] = {
      ringCase("the ring's pictures", ring, green, yellow,
               [=](CCustomSite& control) { yellow(static_cast<CAnimnRotateCtrl&>(control)); }),
      ringCase("the ring's size", ring, green, green, resized({150, 0, 220, 70})),
      barCase("the bar's colour", bar, normal, still(200, ProgressColor::Red, ProgressBackground::Picture)),
      barCase("the bar's position", bar, normal, still(120, ProgressColor::Normal, ProgressBackground::Picture)),
      barCase("the bar's background", bar, normal, still(200, ProgressColor::Orange, ProgressBackground::Line)),
      {"the bar's width", bar,
       [=, this](const RECT& rect, bool) -> ComPtr<CCustomSite> {
         const auto control = CreateProgressControl(rect, m_stage.Root());
         normal(*control.Get());
         return control;
       },
       resized({0, 0, 200, 8})},
      {"a grey picture's source", tile,
       [&, this](const RECT& rect, bool changed) -> ComPtr<CCustomSite> {
         const auto control = CreateGrayImgCtrl(rect, m_stage.Root());
         if (changed) control->SetImageIcon(icon.get());
         // Only one source is ever set on a new control, so the changed one has no earlier picture
         // it could have kept.
         if (!changed) control->SetImageFile(picture);
         return control;
       },
       [&](CCustomSite& control) { static_cast<CDrawGrayImgCtrl&>(control).SetImageIcon(icon.get()); }},
      {"a grey picture's size", tile,
       [&, this](const RECT& rect, bool) -> ComPtr<CCustomSite> {
         const auto control = CreateGrayImgCtrl(rect, m_stage.Root());
         control->SetImageFile(picture);
         return control;
       },
       resized({0, 0, 24, 30})},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const auto changed = test.make(test.place, false);
    // This paint is needed for the test to mean anything: it makes the control draw, and keep, the
    // picture that the change must outdate.
    const std::vector<DWORD> before = m_stage.FreshScreen(test.place);
    test.change(*changed.Get());
    // Runs only the paints that the change itself asked for. A full repaint here would hide a
    // control that forgot to ask for one.
    const std::vector<DWORD> after = m_stage.Screen(test.place);
    EXPECT_NE(after, before) << "the change shows";
    EXPECT_EQ(after, m_stage.FreshScreen(test.place));
    // Taken before the control leaves the page, because the size cases need the new rectangle for
    // the second control.
    const RECT changedPlace = changed->GetSite().Rect();
    m_stage.Root().Remove(changed->GetSite());

    // The second control stands 100 pixels lower, still above the stage's black frame at y 200, so
    // both are seen against plain white.
    const RECT place = win::Offset(test.place, 0, 100);
    const auto fresh = test.make(place, true);
    // For the size cases the ring goes from {150, 0, 220, 70} to {150, 100, 220, 170}. The area
    // compared keeps the old size, so the strip that the smaller control gave up must be white
    // again too.
    if (!EqualRect(&changedPlace, &test.place)) fresh->GetSite().SetRect(win::Offset(changedPlace, 0, 100));
    EXPECT_EQ(after, m_stage.FreshScreen(place));
    // The next case needs an empty page, because the cases reuse the same places.
    m_stage.Root().Remove(fresh->GetSite());
  }
}

// The ring shows a picture of its own for each of the 18 angles of a turn, each partial paint is what a paint of the
// whole window gives, and after a stop it shows the first again.
TEST_F(ControlsTest, TheRingShowsItsOwnPictureForEachAngle) {
  const RECT here{150, 0, 240, 90};
  const RECT there{150, 100, 240, 190};
  const auto images = [](CAnimnRotateCtrl& control) {
    control.SetImages(GetCommonImagePath(L"IDR_TOP_ICON_BKG_GREEN"), GetCommonImagePath(L"IDR_TOP_ICON"),
                      GetCommonImagePath(L"IDR_TOP_ICON_LOOP_GREEN"));
  };
  const auto still = CreateRotateCtrl(there, m_stage.Root());
  images(*still.Get());
  const std::vector<DWORD> start = m_stage.FreshScreen(there);
  const auto turning = CreateRotateCtrl(here, m_stage.Root());
  images(*turning.Get());
  // Equal pictures at both places let `start`, taken from the ring that never turns, stand for
  // this one after the stop.
  EXPECT_EQ(m_stage.FreshScreen(here), start);

  turning->StartRotate(20);
  std::set<std::vector<DWORD>> shown;
  int stale = 0;
  ASSERT_TRUE(PumpUntil([&] {
    // The order matters: first what the ring's own partial paint left, then the full paint that
    // replaces it. No message is pumped between the two, so a timer message cannot turn the ring
    // in the middle.
    const std::vector<DWORD> now = m_stage.Screen(here);
    if (now != m_stage.FreshScreen(here)) ++stale;
    // The set compares whole pictures, so an angle seen twice counts once, and one missed between
    // two looks can still be caught on a later turn.
    shown.insert(now);
    return shown.size() >= 18;
  })) << shown.size();
  EXPECT_EQ(stale, 0);
  PumpPast(200);
  // The ring has kept turning meanwhile, so a picture outside the 18 collected would be counted 0
  // times here.
  EXPECT_EQ(shown.count(m_stage.Screen(here)), 1u) << "no angle shows a 19th picture";
  turning->StopRotate();
  // Reads without forcing a paint, so stopping must itself ask for the repaint that brings the
  // first picture back.
  EXPECT_EQ(m_stage.Screen(here), start);
}

}  // namespace
}  // namespace tidex::test
