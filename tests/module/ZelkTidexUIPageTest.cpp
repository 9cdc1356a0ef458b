// The page as its panels see it. What its host sees is tested through the built library, in tests/system.
#include "module/ZelkTidexUIPage.h"

#include "kit/Journal.h"
#include "kit/SuitePaths.h"
#include "support/SampleState.h"
#include "support/ThemeEnvironment.h"
#include "win/Files.h"

namespace tidex {
namespace {

using Id = PageElementId;
using testing::AllOf;
using testing::Each;
using testing::EndsWith;
using testing::SizeIs;
using testing::StartsWith;

// The host window is shared between tests while each test has a page of its own, so TearDown
// closes the page before the next one starts on the same host. GoogleTest runs TearDown even after
// a failed SetUp, so Close is also reached when StartUp answered false.
class CPageCallbackTest : public test::CThemedTest {
 protected:
  void SetUp() override {
    test::ResetToShippedSample();
    host::CHostWindow& host = test::SharedHost();
    ASSERT_TRUE(m_page.StartUp(host.Engine(), host.PageSite(), &host));
  }
  void TearDown() override { m_page.Close(); }

  bool IsVisible(Id id) { return m_page.GetRootSite().Require(id).IsVisible(); }

  CZelkTidexUIPage m_page;
};

// Pins a mend: an id outside the five panels changes nothing.
TEST_F(CPageCallbackTest, SwitchingToTheCurrentPanelOrToNoPanelChangesNothing) {
  // The decoration is turned on first as a witness: the real switch to Scan further down hides it,
  // so its staying visible shows that none of the five calls ran a switch.
  m_page.Notify(PageNotice::ShowResultDecoration, true);
  for (const PanelId id : {PanelId::Start, PanelId::None, PanelId{0}, PanelId{6}, PanelId::Top}) {
    m_page.SwitchPanel(id);
    EXPECT_EQ(m_page.GetPanel(id) != nullptr, id == PanelId::Start);
  }
  EXPECT_EQ(m_page.GetCurrentPanelId(), PanelId::Start);
  EXPECT_TRUE(m_page.GetPanel(PanelId::Start)->GetSite().IsVisible());
  EXPECT_TRUE(IsVisible(Id::ResultDecoration));

  m_page.SwitchPanel(PanelId::Scan);
  EXPECT_FALSE(m_page.GetPanel(PanelId::Start)->GetSite().IsVisible());
  EXPECT_FALSE(IsVisible(Id::ResultDecoration));
}

TEST_F(CPageCallbackTest, TheOwnReturnButtonIsAskedForOnceAndAgainAtEveryShow) {
  m_page.Notify(PageNotice::UseOwnReturnButton);
  m_page.Notify(PageNotice::UseOwnReturnButton);
  EXPECT_FALSE(IsVisible(Id::LinkBar));
  m_page.Show(0, 0);

  // Two entries in all: the two notices together account for one and Show for the other.
  EXPECT_THAT(kit::Journal::Read(L"page-event"),
              AllOf(SizeIs(2), Each(AllOf(StartsWith(L"Brevane.Main.ReturnButton.ChangeStyle 2 "),
                                          EndsWith(L"\\default\\Tidex\\Image\\shouqi.png")))));
}

TEST_F(CPageCallbackTest, AShownPageTellsTheMainWindowItsLookBeforeItsState) {
  // Drops what the start-up wrote, so both searches below find entries of this Show.
  kit::Journal::Clear();
  m_page.Show(0, 0);

  const std::string journal = win::ReadWholeFile(kit::SuitePath(L"Journal.log")).value_or("");
  const size_t state = journal.find("page-state\t0 0 ");
  // Without this check a missing state would be npos, the largest size_t, and a banner found
  // anywhere would pass. A missing banner fails the comparison by itself.
  ASSERT_NE(state, std::string::npos);
  EXPECT_LT(journal.find("page-banner\t"), state);
}

}  // namespace
}  // namespace tidex
