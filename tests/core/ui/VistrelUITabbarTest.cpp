#include "core/ui/VistrelUITabbar.h"

#include "support/MessagePump.h"
#include "support/ThemeEnvironment.h"
#include "support/WindowDriver.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

using testing::ElementsAre;

enum class Id : WORD { Bar = 1, Indicator, First, Second, Bare, FirstPage, SecondPage };

constexpr char kPage[] = R"(<page><frame>
  <frame id="1" h="44">
    <tab id="3" x="10" w="90" h="40" text="一"/>
    <tab id="4" x="100" w="90" h="40" text="二"/>
    <tab id="5" x="700" w="60" h="40" text="三"/>
    <frame id="2" w="1" h="1" style="tab_indicator"/>
  </frame>
  <frame id="6" y="50" fill="$accent_soft" visible="false"/>
  <frame id="7" y="50" fill="$warning_soft" visible="false"/>
</frame></page>)";

constexpr UINT kSeveralTicksMs = 200;

class CTabbarTest : public test::CThemedTest, public IVistrelUITabbarCallback {
 protected:
  void SetUp() override {
    CThemedTest::SetUp();
    m_root = LoadPageText(kPage);
    Get(Id::First).SetUserValue(Get(Id::FirstPage).Get());
    Get(Id::Second).SetUserValue(Get(Id::SecondPage).Get());
    m_driver.Hover(Get(Id::Bar).Get());
  }

  HRESULT OnTabChanged(const CElement&, const CElement& next) override {
    m_changes.push_back(next.Id().As<Id>());
    return m_answer;
  }

  CElement Get(Id id) const { return m_root.Require(id); }
  bool Attach(Id initialTab) { return m_bar->Attach(Get(Id::Bar), Get(Id::Indicator), initialTab, this); }
  LONG IndicatorLeft() const { return Get(Id::Indicator).Rect().left; }

  CElement m_root;
  std::unique_ptr<CVistrelUITabbar> m_bar = std::make_unique<CVistrelUITabbar>();
  std::vector<Id> m_changes;
  HRESULT m_answer = S_OK;
  CWindowDriver m_driver;
};

TEST_F(CTabbarTest, TheIndicatorHalvesItsWayWithinASpeedLimit) {
  std::vector<int> positions;
  for (int left = 100; left != 10;) positions.push_back(left = StepIndicatorLeft(left, 10));
  EXPECT_THAT(positions, ElementsAre(70, 40, 25, 18, 14, 10));
  EXPECT_EQ(StepIndicatorLeft(10, 100), 40);
}

TEST_F(CTabbarTest, SelectingATabSwitchesThePagesOnce) {
  ASSERT_TRUE(Attach(Id::First));
  EXPECT_FALSE(Attach(Id::Second));
  EXPECT_TRUE(Get(Id::FirstPage).IsVisible());

  m_driver.Click(Id::Second);
  m_driver.Click(Id::Second);
  EXPECT_FALSE(Get(Id::FirstPage).IsVisible());
  EXPECT_TRUE(Get(Id::SecondPage).IsVisible());
  const RECT tab = Get(Id::Second).Rect();
  const RECT wanted{tab.left, tab.bottom, tab.right, tab.bottom + 4};
  const RECT indicator = Get(Id::Indicator).Rect();
  EXPECT_TRUE(EqualRect(&indicator, &wanted));
  m_driver.Screenshot(L"tab-bar");

  m_bar->SelectTab(Id::FirstPage);
  m_bar->SelectTab(Id::Bare);
  EXPECT_FALSE(Get(Id::SecondPage).IsVisible());
  EXPECT_THAT(m_changes, ElementsAre(Id::First, Id::Second, Id::Bare));
}

TEST_F(CTabbarTest, AClickOnATabWithoutAPageLeavesThePageShown) {
  Attach(Id::Second);
  m_driver.Click(Id::Bare);
  EXPECT_TRUE(Get(Id::SecondPage).IsVisible());
  EXPECT_THAT(m_changes, ElementsAre(Id::Second, Id::Bare));
}

TEST_F(CTabbarTest, ARefusalKeepsThePagesButMovesTheSelection) {
  Attach(Id::First);
  m_answer = E_ABORT;
  m_bar->SelectTab(Id::Second);
  EXPECT_TRUE(Get(Id::FirstPage).IsVisible());
  EXPECT_FALSE(Get(Id::SecondPage).IsVisible());
  EXPECT_EQ(IndicatorLeft(), 100);
}

TEST_F(CTabbarTest, TheIndicatorFollowsThePointerAndComesBack) {
  Attach(Id::Second);
  m_driver.Hover(Get(Id::First).Get());
  ASSERT_TRUE(m_driver.WaitUntil([this] { return IndicatorLeft() == 10; }));
  EXPECT_EQ(win::Width(Get(Id::Indicator).Rect()), 90);

  // A timer that still ran would fetch it back.
  Get(Id::Indicator).SetRect(win::Offset(Get(Id::Indicator).Rect(), 40, 0));
  test::PumpPast(kSeveralTicksMs);
  EXPECT_EQ(IndicatorLeft(), 50);

  m_driver.Hover(Get(Id::SecondPage).Get());
  EXPECT_TRUE(m_driver.WaitUntil([this] { return IndicatorLeft() == 100; }));
}

// Pins a mend: without a selected tab there is nowhere to go back to.
TEST_F(CTabbarTest, WithNoTabSelectedTheIndicatorStopsWhenThePointerLeaves) {
  Attach(Id::FirstPage);  // no tab has that id
  Get(Id::Indicator).SetRect({700, 40, 760, 44});
  m_driver.Hover(Get(Id::First).Get());
  m_driver.Hover(Get(Id::SecondPage).Get());
  const LONG stopped = IndicatorLeft();
  test::PumpPast(kSeveralTicksMs);
  EXPECT_EQ(IndicatorLeft(), stopped);
  EXPECT_GT(stopped, 10);
}

// Pins a mend: a bar's timer and advises end with it.
TEST_F(CTabbarTest, ADestroyedBarEndsItsOwnSlideButNotAnothers) {
  Attach(Id::First);
  m_driver.Hover(Get(Id::Bare).Get());
  { CVistrelUITabbar other; }
  const LONG start = IndicatorLeft();
  ASSERT_TRUE(m_driver.WaitUntil([&] { return IndicatorLeft() > start; }));

  m_bar.reset();
  const LONG stopped = IndicatorLeft();
  m_driver.ClickAt(Get(Id::Second).Get());
  test::PumpPast(kSeveralTicksMs);
  EXPECT_EQ(IndicatorLeft(), stopped);
  EXPECT_THAT(m_changes, ElementsAre(Id::First));
}

TEST_F(CTabbarTest, WorksWithoutAnIndicator) {
  ASSERT_TRUE(m_bar->Attach(Get(Id::Bar), {}, Id::First, nullptr));
  m_driver.Click(Id::Second);
  EXPECT_TRUE(Get(Id::SecondPage).IsVisible());
}

}  // namespace
}  // namespace tidex
