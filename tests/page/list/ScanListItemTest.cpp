/*
 * Clicks and hovers on single tiles of a filled list and follows the effect to the item's check,
 * the stored choice, the group's summary and the owner's callbacks. What a click on a tile sets
 * off comes on a later turn of the message loop, so a test lets the driver settle, or sends bare
 * mouse messages to look at the state in between. The owner may refuse a check or destroy the row
 * while it is being asked, and a call that is still waiting must do nothing once its row is gone.
 */
#include "page/list/ScanListItem.h"

#include "data/items/TrashRows.h"
#include "page/list/ListFixture.h"
#include "sample/Junk.h"
#include "support/MessagePump.h"
#include "support/SampleState.h"

namespace tidex::test {
namespace {

using testing::Return;

class ScanListItemTest : public CListFixture {
 protected:
  void SetUp() override {
    CListFixture::SetUp();
    ResetToEmptySample(JunkRules(R"(
        <group id="mixed" name="A name too long for any tile"><item id="on"/><item id="off" defcheck="0"/></group>
        <item id="alone"/><item id="unticked" defcheck="0"/><item id="cloud" cloud="1"/>)"));
    // The four tiles hold 9KB: mixed 2, alone 1, unticked 1 and cloud 5. At the start 3KB are
    // selected: `on`, `alone` and the safe file of `cloud`.
    for (const wchar_t* id : {L"on", L"off", L"alone", L"unticked"})
      sample::AddJunk({.id = id, .files = {{L"a", 1024}}});
    sample::AddJunk({.id = L"cloud", .files = {{L"safe", 1024}, {L"unsafe", 4096, /*unsafe=*/true}}});
    ShowResults();
  }

  // A click that the engine handles at once, with nothing pumped after it.
  static void SendClick(const CElement& element) {
    const RECT rect = element.Rect();
    const LPARAM point = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    // The move comes first, so that the window has seen the pointer on the element before the
    // button goes down.
    SendMessageW(element.Window(), WM_MOUSEMOVE, 0, point);
    SendMessageW(element.Window(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(element.Window(), WM_LBUTTONUP, 0, point);
  }
};

TEST_F(ScanListItemTest, TheBoxTogglesOnTheNextTurnAndTheChoiceIsStored) {
  EXPECT_TRUE(HasPill(L"alone", L"IDR_STATUS_ORANGE"));
  SendClick(Part(L"alone", TileId::CheckBox));
  // Nothing has been pumped since the click, so the item and the store are still as they were.
  EXPECT_TRUE(Item(L"alone")->GetCheck());
  EXPECT_EQ(IniValue(L"alone", L"ignore"), L"none");

  m_driver.Settle();
  EXPECT_FALSE(Item(L"alone")->GetCheck());
  EXPECT_EQ(Box(L"alone"), BoxState::Unchecked);
  EXPECT_TRUE(HasPill(L"alone", L"IDR_STATUS_GRAY"));
  EXPECT_EQ(IniValue(L"alone", L"ignore"), L"1");
  EXPECT_EQ(Summary(L"101"), L"共4项 9KB，已选中2KB");
  EXPECT_EQ(CountClicks(L"state_parent"), 1);

  ClickBox(L"alone");
  EXPECT_TRUE(Item(L"alone")->GetCheck());
  // Checking again stores 0; the key does not go back to missing.
  EXPECT_EQ(IniValue(L"alone", L"ignore"), L"0");
  EXPECT_EQ(Summary(L"101"), L"共4项 9KB，已选中3KB");
}

TEST_F(ScanListItemTest, APartlyCheckedTileIsUncheckedAndThenCheckedAsAWhole) {
  for (const wchar_t* id : {L"mixed", L"cloud"}) {
    EXPECT_EQ(Box(id), BoxState::Partly);
    // A click on a partly checked box clears it first; only the next click checks everything
    // below.
    ClickBox(id);
    EXPECT_EQ(Box(id), BoxState::Unchecked);
  }
  EXPECT_FALSE(Item(L"on")->GetCheck());
  EXPECT_EQ(CountDetailRows(Item(L"cloud")).checked, 0);

  for (const wchar_t* id : {L"mixed", L"cloud"}) {
    ClickBox(id);
    EXPECT_EQ(Box(id), BoxState::Checked);
  }
  // All but `unticked` is selected, 9 - 1 = 8KB, so the whole check also took in `off` and the
  // unsafe file.
  EXPECT_EQ(Summary(L"101"), L"共4项 9KB，已选中8KB");
}

TEST_F(ScanListItemTest, WithoutTheOwnersConsentNothingIsChecked) {
  EXPECT_CALL(m_owner, ConfirmCheck(Item(L"unticked")))
      .WillOnce(Return(ConfirmAnswer::Handled))
      .WillOnce(Return(ConfirmAnswer::LeaveUnchecked));
  // The two answers differ in the store: Handled writes nothing, LeaveUnchecked stores 1.
  for (const wchar_t* stored : {L"none", L"1"}) {
    ClickBox(L"unticked");
    EXPECT_FALSE(Item(L"unticked")->GetCheck());
    EXPECT_EQ(Box(L"unticked"), BoxState::Unchecked);
    EXPECT_EQ(IniValue(L"unticked", L"ignore"), stored);
  }
}

// Pins a mend: a row that the question destroys goes no further.
TEST_F(ScanListItemTest, ARowThatIsDestroyedDuringTheQuestionGoesNoFurther) {
  EXPECT_CALL(m_owner, ConfirmCheck).WillOnce([this](IItem* item) {
    // The row that asked is gone when the answer comes back, so even Check must leave the item as
    // it was.
    m_list.RemoveItemRow(item);
    return ConfirmAnswer::Check;
  });
  EXPECT_CALL(m_owner, OnRowCheckChanged).Times(0);
  ClickBox(L"unticked");
  EXPECT_FALSE(Item(L"unticked")->GetCheck());
  EXPECT_EQ(GetItemRow(Item(L"unticked")), nullptr);
}

// Pins a mend: a later call does nothing once its row is destroyed.
TEST_F(ScanListItemTest, DetailsOpenAfterAClickUnlessTheRowIsGoneByThen) {
  bool opened = false;
  // Allows one call, for this row alone; details opened for `alone` further down would fail the
  // test.
  EXPECT_CALL(m_owner, ShowItemDetail(GetItemRow(Item(L"mixed")))).WillOnce([&opened] { opened = true; });
  m_driver.Click(Part(L"mixed", TileId::Icon).Get());
  ASSERT_TRUE(m_driver.WaitUntil([&opened] { return opened; }));
  EXPECT_EQ(CountClicks(L"detail"), 1);

  // Leaves two calls waiting, one for the details and one for the toggle. The click itself is
  // already in the journal.
  SendClick(Part(L"alone", TileId::Name));
  SendClick(Part(L"alone", TileId::CheckBox));
  EXPECT_EQ(CountClicks(L"detail"), 2);
  m_list.Clear();
  // Gives both calls time to come due after their row was destroyed.
  PumpPast(200);
  EXPECT_TRUE(Item(L"alone")->GetCheck());
}

// Pins a mend: the owner is tested before it is called.
TEST_F(ScanListItemTest, SetCheckWorksWithoutAnOwnerAndTellsOneThatThereIs) {
  EXPECT_CALL(m_owner, OnRowCheckChanged(Item(L"alone")));
  // The item is changed directly, which leaves box and store behind; the row's SetCheck then
  // brings them into line.
  Item(L"alone")->SetCheck(FALSE, TRUE);
  GetItemRow(Item(L"alone"))->SetCheck(false);
  EXPECT_EQ(IniValue(L"alone", L"ignore"), L"1");

  m_list.Clear();
  // The list is emptied before the change and filled after it, so the new rows have no owner from
  // the start.
  m_list.SetRowCallbacks(nullptr, nullptr);
  AddFinishedGroup(Item(L"101"));
  Item(L"mixed")->SetCheck(FALSE, TRUE);
  GetItemRow(Item(L"mixed"))->SetCheck(false);
  EXPECT_EQ(Box(L"mixed"), BoxState::Unchecked);
  EXPECT_EQ(IniValue(L"on", L"ignore"), L"none");
}

TEST_F(ScanListItemTest, ThePillOffersDetailsWhileThePointerIsOnIt) {
  EXPECT_THAT(Part(L"mixed", TileId::Name).Text(),
              testing::AllOf(testing::StartsWith(L"A name"), testing::EndsWith(L"...")));

  m_driver.Hover(Part(L"mixed", TileId::StatusText).Get());
  EXPECT_EQ(Status(L"mixed"), L"详情");
  EXPECT_TRUE(HasPill(L"mixed", L"IDR_STATUS_ORANGE_HOVER"));
  EXPECT_NE(Part(L"mixed", TileId::Background)->Image(), vistrel::kNoImage);

  // The hover ends when the pointer reaches another tile, and the pill returns to its amount, 1 +
  // 1 KB.
  m_driver.Hover(Part(L"alone", TileId::Icon).Get());
  EXPECT_EQ(Status(L"mixed"), L"2KB");
  EXPECT_TRUE(HasPill(L"mixed", L"IDR_STATUS_ORANGE"));
  EXPECT_EQ(Part(L"mixed", TileId::Background)->Image(), vistrel::kNoImage);
}

}  // namespace
}  // namespace tidex::test
