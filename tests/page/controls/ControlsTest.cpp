#include <gmock/gmock.h>

#include <functional>

#include "core/ui/ResourceTable.h"
#include "page/controls/AnimnRotateCtrl.h"
#include "page/controls/ControlStage.h"
#include "page/controls/CustomSite.h"
#include "page/controls/DrawGrayImgCtrl.h"
#include "page/controls/DrawIconCtrl.h"
#include "page/controls/FiveStarScoreCtrl.h"
#include "page/controls/ProgressControl.h"
#include "page/controls/ScanProgress.h"
#include "page/controls/SysFileTreeCtrl.h"
#include "support/MessagePump.h"
#include "support/WindowDriver.h"

namespace tidex::test {
namespace {

using testing::ElementsAre;

constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST(Stars, FollowTheScore) {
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
  STDMETHODIMP_(ULONG) AddRef() override { return 1; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }

 private:
  const HRESULT m_answer;
};

TEST(QuerySiteInterface, AnObjectThatIsNoElementGivesNoneAndOnlyAFailureRaises) {
  EXPECT_FALSE(QuerySiteInterface(nullptr));
  CAnsweringObject notAnElement(E_NOINTERFACE);
  EXPECT_FALSE(QuerySiteInterface(&notAnElement));
  CAnsweringObject failing(E_FAIL);
  EXPECT_ANY_THROW(QuerySiteInterface(&failing));
}

TEST(PseudoProgress, StaysWithinTheCurrentStepAndNeverCompletes) {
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
    if (m_onProgressStep) m_onProgressStep();
  }

  CControlStage m_stage;
  std::vector<std::wstring> m_heard;
  std::function<void()> m_onProgressStep;
  win::CLifetime m_lifetime;
};

TEST_F(ControlsTest, AnIconIsCentredOrStretchedAndReportsThePointer) {
  EXPECT_FALSE(CreateIconCtrl({}, {}));
  const std::vector<BYTE> black(32 * 32 / 8);
  const win::UniqueIcon icon(CreateIcon(nullptr, 32, 32, 1, 1, black.data(), black.data()));
  const auto control = CreateIconCtrl({0, 0, 100, 100}, m_stage.Root());
  control->SetIcon(icon.get(), {48, 48}, IconFit::Centred);
  EXPECT_EQ(m_stage.PixelAt(25, 25), kWhite);
  EXPECT_EQ(m_stage.PixelAt(26, 26), RGB(0, 0, 0));
  control->SetIcon(icon.get(), {48, 48}, IconFit::Stretched);
  EXPECT_EQ(m_stage.PixelAt(1, 1), RGB(0, 0, 0));

  control->SetCallback(m_lifetime.Weak<IDrawIconCtrlCallback>(this));
  CWindowDriver driver;
  driver.Click(control->GetSite().Get());
  driver.Hover(m_stage.Frame().Get());
  EXPECT_THAT(m_heard, ElementsAre(L"hover", L"click", L"leave"));
}

TEST_F(ControlsTest, PicturesAreDrawnGreyAndABorderNeedsItsTree) {
  const std::wstring picture = GetCommonImagePath(L"IDR_ICON_ERROR");
  CreateGrayImgCtrl({0, 0, 40, 40}, m_stage.Root())->SetImageFile(picture);
  CreateRotateCtrl({100, 0, 140, 40}, m_stage.Root())->SetImages(L"missing.png", picture, L"");
  const COLORREF gray = m_stage.PixelAt(8, 20);
  const COLORREF red = m_stage.PixelAt(108, 20);
  EXPECT_NE(gray, kWhite);
  EXPECT_EQ(GetRValue(gray), GetBValue(gray));
  EXPECT_GT(GetRValue(red), GetBValue(red));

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
  EXPECT_TRUE(progress->ShowNext(false));
  progress->Clear();
  EXPECT_FALSE(progress->ShowNext(false));

  progress->AddIcon(L"c", 1, L"missing.png");
  progress->ShowNext(true);
  ASSERT_TRUE(PumpUntil([&] { return m_heard.size() >= 3; }));
  EXPECT_THAT(m_heard, ElementsAre(L"a", L"b", L"c"));

  m_onProgressStep = [&] { progress->Clear(); };
  for (const wchar_t* name : {L"d", L"dropped"}) progress->AddIcon(name, 1, L"missing.png");
  EXPECT_TRUE(progress->ShowNext(false));
  EXPECT_FALSE(progress->ShowNext(false));
  EXPECT_THAT(m_heard, ElementsAre(L"a", L"b", L"c", L"d"));
  m_onProgressStep = nullptr;
}

// Pins a mend: the bar's timers end with it.
TEST_F(ControlsTest, AProgressBarCreepsOnAndItsTimersEndWithIt) {
  auto bar = CreateProgressControl({0, 0, 400, 4}, m_stage.Root());
  EXPECT_EQ(bar->SetPos(5000), 920);
  bar->SetStepCount(4);
  bar->SetCurrentStep(2);
  bar->RunPseudoProgress(true);
  ASSERT_TRUE(PumpUntil([&] { return bar->GetPos() > 0; }));
  EXPECT_EQ(bar->GetPos(), 230);

  m_stage.Root().Remove(bar->GetSite());
  EXPECT_EQ(bar.Detach()->Release(), 0u);
  PumpPast(150);
}

}  // namespace
}  // namespace tidex::test
