// The list in motion: a live scan, expanding, the drawer and a clean.
#include "core/threads/DelayItemMgr.h"
#include "data/items/ItemProperties.h"
#include "page/list/ListFixture.h"
#include "support/MessagePump.h"
#include "win/Geometry.h"

namespace tidex::test {
namespace {

constexpr int kMoreButtonId = 6239;

// Sees when the delayed-item queue lets a record through.
class CQueueProbe final : public IDelayItemMgrCallback {
 public:
  // The probe is the queue's owner and also passes itself along with each record it pushes.
  CQueueProbe() { CDelayItemMgr::GetInstance().SetOwner(this); }

  // Queues a record and comes back as soon as it is delivered.
  [[nodiscard]] bool Pass() {
    // An earlier delivery leaves this true, and PumpUntil would then return at once.
    m_delivered = false;
    // The queue holds the record back while the list owes it a start event, so the delivery tells
    // that the motion has ended or was given up.
    CDelayItemMgr::GetInstance().Push(true, DATA_CALLBACK_TYPE::Clean, 0, 0, this, nullptr);
    return PumpUntil([this] { return m_delivered; });
  }

 private:
  void OnDelayItem(bool, DATA_CALLBACK_TYPE, IItem*, LONGLONG, LONGLONG) override { m_delivered = true; }

  bool m_delivered = false;
};

class ScanListMotionTest : public CListFixture {
 protected:
  void SetUp() override {
    CListFixture::SetUp();
    // Uses up a start event that an earlier test left signalled.
    ASSERT_TRUE(m_queue.Pass());
  }

  void AddLiveItems(int first, int count) {
    for (int index = first; index < first + count; ++index) {
      ASSERT_TRUE(m_list.AddItem(L"101", Item(L"j" + std::to_wstring(index)), /*live=*/true));
    }
  }

  // Covers the groups and what stands between them, so it also shows a separator that was left
  // behind, which a group's own height would not.
  LONG ContentHeight() const {
    LONG height = 0;
    m_list.GetElement()->GetContentHeight(&height);
    return height;
  }

  // Clicks the drawer's "more" tile while there is one, else the group's.
  void AskForMore() {
    // The drawer lies below the group's own tiles, so its tile is the last match.
    m_driver.Click(m_driver.FindAll(kMoreButtonId).back().Get());
    ASSERT_TRUE(WaitUntilAtRest(kOtherGroupId));
  }
  int CountDrawerTiles() const {
    // The drawer is part of the group's element, so the group's own rows have to be taken off the
    // count.
    return static_cast<int>(m_driver.FindAll(TileId::Tile, Group(kOtherGroupId).GetElement().Get()).size()) -
           Group(kOtherGroupId).GetRowCount();
  }
  // The first line in the area holds the group's own tiles; the rest belong to the drawer.
  int CountDrawerLines() const { return HeaderPart(kOtherGroupId, GroupId::TileArea).ChildCount() - 1; }

  CQueueProbe m_queue;
};

TEST_F(ScanListMotionTest, ALiveGroupAndItsNewLinesGrowInOnTop) {
  LayOutNumberedJunk(8);
  Scan();
  EXPECT_CALL(m_owner, OnGroupAnimationDone());
  ASSERT_TRUE(m_list.AddGroup(Item(L"101"), -20, /*live=*/true, &m_owner));
  EXPECT_EQ(Height(L"101"), 0);
  // The tile area already has a child, but one without a name.
  EXPECT_EQ(Tiles(L"101"), L"-");
  ASSERT_TRUE(m_driver.WaitUntil([this] { return !Group(L"101").IsGrowingIn(); }));
  EXPECT_EQ(Height(L"101"), kHeaderHeight);

  AddLiveItems(0, 8);
  // Seven tiles fill a line, and during a live scan the new line goes in above the older one.
  EXPECT_EQ(Tiles(L"101"), L"j7|j0 j1 j2 j3 j4 j5 j6");
  EXPECT_EQ(Status(L"j6"), L"1KB");
  // Only the tile added last is being scanned; j6 got its amount when j7 arrived.
  EXPECT_EQ(Status(L"j7"), L"正在扫描");
  // The light stays off while the new line is still growing, and comes on some time after the wait
  // below.
  EXPECT_FALSE(Part(L"j7", TileId::ScanLight).IsVisible());
  ASSERT_TRUE(m_queue.Pass());
  EXPECT_EQ(Height(L"101"), kHeaderHeight + kLineHeight);
  EXPECT_TRUE(PumpUntil([this] { return Part(L"j7", TileId::ScanLight).IsVisible(); }));

  // No further item will arrive to end the scanning state of j7, so FinishGroup has to do it.
  m_list.FinishGroup(Item(L"101"));
  EXPECT_EQ(Status(L"j7"), L"1KB");
  EXPECT_FALSE(Part(L"j7", TileId::ScanLight).IsVisible());
}

// Pins mends: a destroyed group removes its animations and signals a start event it owed.
TEST_F(ScanListMotionTest, ClearingEndsEveryAnimationAndReleasesTheQueue) {
  LayOutNumberedJunk(8);
  Scan();
  // A group that is cleared while it grows in must not report that its animation is done.
  EXPECT_CALL(m_owner, OnGroupAnimationDone()).Times(0);
  const std::function<void()> scenes[] = {
      [this] {
        m_list.AddGroup(Item(L"101"), 0, /*live=*/true, &m_owner);
        AddLiveItems(0, 8);
      },
      [this] {
        AddFinishedGroup(Item(L"101"));
        // Seven removals leave only j7, so one line is empty and about to close when the list is
        // cleared.
        for (int row = 0; row < 7; ++row) m_list.RemoveFirstRow();
      },
      [this] {
        AddFinishedGroup(Item(L"101"));
        m_list.RemoveFirstGroup();
      },
      [this] {
        AddFinishedGroup(Item(L"101"));
        m_driver.Click(HeaderPart(L"101", GroupId::ExpandButton).Get());
      },
  };
  for (const auto& setInMotion : scenes) {
    setInMotion();
    m_list.Clear();
    EXPECT_FALSE(CAnimMgr::Instance().IsTicking());
    EXPECT_EQ(m_list.GetElement().ChildCount(), 0);
    // Passes only if the destroyed group signalled the event that the queue was waiting for.
    ASSERT_TRUE(m_queue.Pass());
  }
  // Leaves time for a late callback, which Times(0) above would turn into a failure.
  PumpPast(900);
}

// Pins a mend: the separator stays under its group.
TEST_F(ScanListMotionTest, AGroupCollapsesToItsTitleRowAndBack) {
  LayOutNumberedJunk(8, 1);
  ShowResults();
  // A second group below the first gives the separator between them a place that can be checked.
  ASSERT_TRUE(m_list.CreateOtherGroup(kOtherGroupId, L"Other", 0));
  const LONG content = ContentHeight();
  m_driver.Click(HeaderPart(L"101", GroupId::ExpandButton).Get());
  ASSERT_TRUE(WaitUntilAtRest(L"101"));
  EXPECT_EQ(Height(L"101"), 51);
  // The count takes in the item without findings: 8 + 1 = 9.
  EXPECT_EQ(HeaderPart(L"101", GroupId::HiddenCount).Text(), L"已收起9项");

  m_driver.Click(HeaderPart(L"101", GroupId::ExpandArrow).Get());
  ASSERT_TRUE(WaitUntilAtRest(L"101"));
  EXPECT_EQ(ContentHeight(), content);
  EXPECT_EQ(HeaderPart(L"101", GroupId::HiddenCount).Text(), L"");
  // The element right after the group has no title, so it is the separator and not the next group.
  EXPECT_FALSE(m_list.GetElement().ChildAt(Group(L"101").GetElement().Index() + 1).Find(GroupId::Title));

  m_driver.Click(HeaderPart(L"101", GroupId::ExpandButton).Get());
  // Called while the group is still collapsing: it must end that motion at once, so the full
  // height and the enabled button are expected without a wait.
  m_list.SetAllExpanded(true);
  EXPECT_EQ(ContentHeight(), content);
  EXPECT_FALSE(HeaderPart(L"101", GroupId::ExpandButton).IsDisabled());
}

// Pins a mend: a drawer's close ends at the height before the drawer.
TEST_F(ScanListMotionTest, TheDrawerOpensBatchByBatchAndClosesWithoutATrace) {
  // The one item with a finding gives the category its result; the 30 without any are what the
  // drawer shows.
  LayOutNumberedJunk(1, 30);
  ShowResults();
  ASSERT_TRUE(m_list.CreateOtherGroup(kOtherGroupId, L"Other", 0));
  for (int column = 0; column < 3; ++column) m_list.AddItem(kOtherGroupId, Item(L"101"), /*live=*/false);
  ASSERT_TRUE(m_list.FillOtherGroup());
  const LONG content = ContentHeight();
  const CElement moreText = Group(kOtherGroupId).GetMoreRow()->GetSiteRef().ChildAt(1);

  // With seven tiles to a line, 13 and the drawer's own "more" tile fill 2 lines, and 27 and that
  // tile fill 4. The full 30 take 5 lines, and the drawer's "more" tile is gone.
  for (const auto& [tiles, lines] : {std::pair{13, 2}, {27, 4}, {30, 5}}) {
    AskForMore();
    EXPECT_EQ(CountDrawerTiles(), tiles);
    EXPECT_EQ(CountDrawerLines(), lines);
    EXPECT_EQ(m_driver.FindAll(kMoreButtonId).size(), tiles < 30 ? 2u : 1u);
    // The list has to scroll along, so that the group's lower edge is in view after each batch.
    EXPECT_LE(Group(kOtherGroupId).GetElement().Rect().bottom, m_list.GetElement().Rect().bottom);
  }
  EXPECT_EQ(HeaderPart(kOtherGroupId, GroupId::DrawerArrow).Rect().left - m_list.GetElement().Rect().left, 439);
  EXPECT_EQ(moreText.Text(), L"收起其他");
  m_driver.Screenshot(L"list-drawer");

  m_driver.Click(GroupId::PutAway);
  ASSERT_TRUE(WaitUntilAtRest(kOtherGroupId));
  EXPECT_EQ(Height(kOtherGroupId), kHeaderHeight);
  EXPECT_EQ(ContentHeight(), content);
  EXPECT_EQ(moreText.Text(), L"展开其他");
  // One for each batch; putting the drawer away does not count as such a click.
  EXPECT_EQ(CountClicks(L"more_2"), 3);

  AskForMore();
  // A drawer that was put away starts again with its first batch.
  EXPECT_EQ(CountDrawerTiles(), 13);
  m_driver.Click(HeaderPart(kOtherGroupId, GroupId::ExpandButton).Get());
  ASSERT_TRUE(WaitUntilAtRest(kOtherGroupId));
  m_list.SetAllExpanded(true);
  // Collapsing the group also drops its open drawer, so expanding brings back the height from
  // before the drawer.
  EXPECT_EQ(ContentHeight(), content);
}

TEST_F(ScanListMotionTest, ACleanTakesTilesThenLinesThenTheGroupAndTheQueueWaitsForEach) {
  LayOutNumberedJunk(8);
  ShowResults();
  ASSERT_TRUE(m_list.MarkFirstRowCleaning());
  EXPECT_EQ(Status(L"j0"), L"正在清理");

  for (int row = 0; row < 7; ++row) ASSERT_TRUE(m_list.RemoveFirstRow());
  // Only j0 was marked by hand; RemoveFirstRow passes the cleaning state on to the next tile.
  EXPECT_EQ(Status(L"j7"), L"正在清理");
  // j7 stands on the second line, so the emptied first line has to close before the height is back
  // to one line.
  ASSERT_TRUE(m_queue.Pass());
  EXPECT_EQ(Tiles(L"101"), L"j7");
  EXPECT_EQ(Height(L"101"), kHeaderHeight);

  ASSERT_TRUE(m_list.RemoveFirstRow());
  // The count drops to 0 with the last tile, but the group's element is expected gone only after
  // RemoveFirstGroup and the wait for the queue.
  EXPECT_EQ(m_list.GetGroupCount(), 0);
  EXPECT_FALSE(m_list.RemoveFirstRow());
  m_list.RemoveFirstGroup();
  ASSERT_TRUE(m_queue.Pass());
  EXPECT_EQ(m_list.GetElement().ChildCount(), 0);

  // With no group left there is nothing to wait for.
  m_list.RemoveFirstGroup();
  EXPECT_TRUE(m_queue.Pass());
}

}  // namespace
}  // namespace tidex::test
