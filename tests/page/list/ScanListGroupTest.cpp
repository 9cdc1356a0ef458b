/*
 * Takes groups of the scan list through checking, removal, keeping and restoring, and compares the
 * header, the tile lines, the height and the stored choices along the way. ShowResults fills the
 * list where the scan's result can stand as it is; tests that need a kept program or a live group
 * add the group themselves after Scan. A program group has visible and hidden rows: keeping or
 * restoring a program moves it between the two, and the tile for kept programs shows the count.
 */
#include "page/list/ScanListGroup.h"

#include "data/items/ItemProperties.h"
#include "data/items/TrashRows.h"
#include "page/list/ListFixture.h"
#include "sample/Junk.h"
#include "sample/Plugins.h"
#include "sample/Programs.h"
#include "sample/Traces.h"
#include "support/SampleState.h"

namespace tidex::test {
namespace {

using ScanListGroupTest = CListFixture;

TEST_F(ScanListGroupTest, TheHeaderSumsItsTilesInTheCategorysUnit) {
  ResetToEmptySample(JunkRules(R"(<group id="g"><item id="a"/></group>)") +
                     TraceRules(R"(<item id="t1"/><item id="t2" defcheck="0"/>)") + PluginRules());
  sample::AddJunk({.id = L"a", .files = {{L"file", 1048576}}});
  sample::AddTrace({.id = L"t1", .entries = {L"a", L"b"}});
  sample::AddTrace({.id = L"t2", .entries = {L"c"}});
  sample::AddPlugin({.id = L"bad"});
  sample::AddPlugin({.id = L"good", .trusted = true});
  ShowResults();

  EXPECT_EQ(
      HeaderPart(L"101", GroupId::Summary).Text(),
      L"[.]color=rgb(88,88,88);size=10[/.]共1项 [.]color=rgb(88,88,88);[/.]1MB，已选中[.]color=rgb(255,121,1);[/.]1MB");
  // t1 brings two entries and t2 one, which makes 3; t2 starts unchecked, so 2 are selected.
  EXPECT_EQ(Summary(L"201"), L"共2项 3条，已选中2条");
  EXPECT_EQ(Summary(L"701"), L"共2项 2个插件，已选中1个");
  EXPECT_FALSE(HeaderPart(L"701", GroupId::CheckBox).IsVisible());
  EXPECT_FALSE(Part(L"701_5", TileId::CheckBox).IsVisible());
}

TEST_F(ScanListGroupTest, TheGroupBoxChecksEverythingAndThenNothing) {
  ResetToEmptySample(JunkRules(R"(<group id="g"><item id="on"/><item id="off" defcheck="0"/></group>
                                  <item id="cloud" cloud="1"/><group id="cg" cloud="1"><item id="inner"/></group>)"));
  for (const wchar_t* id : {L"on", L"off", L"inner"}) sample::AddJunk({.id = id, .files = {{L"a", 1024}}});
  sample::AddJunk({.id = L"cloud", .files = {{L"safe", 1024}, {L"unsafe", 4096, /*unsafe=*/true}}});
  ShowResults();
  // Takes away the check that cg has by default, so the click on the header meets one tile that is
  // off and two that are partly on.
  ClickBox(L"cg");
  const CElement box = HeaderPart(L"101", GroupId::CheckBox);
  EXPECT_EQ(box.Check(), BoxState::Partly);

  // The owner hears each of the three tiles, as from a click on the tile.
  int rowNotices = 0;
  // This action replaces the mock's default refresh, so the summaries below have to come right
  // without the owner's help.
  EXPECT_CALL(m_owner, OnRowCheckChanged(testing::_)).WillRepeatedly([&](IItem*) { ++rowNotices; });
  m_driver.Click(box.Get());
  EXPECT_EQ(rowNotices, 3);
  // From partly checked the group's box goes to checked first, whereas a tile's box goes to
  // unchecked first.
  EXPECT_EQ(box.Check(), BoxState::Checked);
  // g holds 1 + 1 KB, cloud 1 + 4 KB and cg 1 KB, together 8KB.
  EXPECT_EQ(Summary(L"101"), L"共3项 8KB，已选中8KB");
  EXPECT_EQ(m_list.CollectCheckedItems().size(), 3u);

  m_driver.Click(box.Get());
  EXPECT_EQ(rowNotices, 6);
  EXPECT_EQ(box.Check(), BoxState::Unchecked);
  EXPECT_EQ(Summary(L"101"), L"共3项 8KB，已选中0KB");
  EXPECT_FALSE(m_list.HasSelectedRow());
  EXPECT_FALSE(m_list.HasSelectedEngineItem());
  EXPECT_EQ(m_list.CountUncheckedEntries(), 4);
  EXPECT_EQ(IniValue(L"on", L"ignore"), L"1");

  m_list.RestoreDefaultChecks();
  EXPECT_EQ(box.Check(), BoxState::Partly);
  // The defaults select `on`, the safe file of `cloud` and `inner`, 1KB each; `off` and the unsafe
  // file stay out.
  EXPECT_EQ(Summary(L"101"), L"共3项 8KB，已选中3KB");
  // Restoring removes the stored choice instead of writing a 0.
  EXPECT_EQ(IniValue(L"on", L"ignore"), L"none");
}

TEST_F(ScanListGroupTest, TilesCloseRanksAndAnEmptyLastLineGoes) {
  LayOutNumberedJunk(8);
  ShowResults();
  EXPECT_EQ(Tiles(L"101"), L"j0 j1 j2 j3 j4 j5 j6|j7");
  // kHeaderHeight takes in the first line of seven tiles, so the eighth tile adds one kLineHeight:
  // 187 + 124 = 311.
  EXPECT_EQ(Height(L"101"), kHeaderHeight + kLineHeight);

  EXPECT_TRUE(Group(L"101").RemoveRow(GetItemRow(Item(L"j2")), /*ignore=*/false));
  EXPECT_EQ(Tiles(L"101"), L"j0 j1 j3 j4 j5 j6 j7");
  EXPECT_EQ(Height(L"101"), kHeaderHeight);
  EXPECT_FALSE(Item(L"j2")->GetCheck());
  // The removed item lost its check, and its 1024 bytes left the sum with it.
  EXPECT_EQ(Group(L"101").GetSelectedSum(), 7 * 1024);
}

// Pins a mend: the kept programs' tile is there before any program is kept.
TEST_F(ScanListGroupTest, AKeptProgramLeavesTheTilesAndComesBackToItsPlace) {
  ResetToEmptySample(SoftwareRules());
  // Seven programs fill the first line, so the tile for kept programs stands alone on the second,
  // and keeping one program shortens the group by a line. The sizes fall from 9000 to 2856, no two
  // alike.
  for (int index = 0; index < 7; ++index)
    sample::AddProgram({.id = std::to_wstring(index), .size = 9000 - index * 1024});
  ShowResults();
  CScanListGroup& group = Group(L"601");
  const std::wstring before = Tiles(L"601");
  // Taken once and read again later: the tile changes lines, but its text element stays the same.
  const CElement keptCount = group.GetMoreRow()->GetSiteRef().Find(TileId::StatusText);
  EXPECT_THAT(before, testing::EndsWith(L"|已保留的软件"));

  // A row from the middle, so that a return to its own place differs from being added at the end.
  IItem* program = group.GetVisibleRows()[2]->GetItem();
  ClickBox(program->GetId());
  EXPECT_EQ(Summary(L"601"), L"共7款软件，已选中1款");
  ASSERT_TRUE(group.IgnoreRow(GetItemRow(program)));
  EXPECT_FALSE(program->GetCheck());
  EXPECT_EQ(IniValue(program->GetId(), L"softignore"), L"1");
  EXPECT_EQ(Summary(L"601"), L"共6款软件，已选中0款");
  EXPECT_EQ(Height(L"601"), kHeaderHeight);
  EXPECT_EQ(keptCount.Text(), L"1款");

  // The restore runs inside the owner's callback, so the group's rows change while the group is
  // still calling out.
  EXPECT_CALL(m_owner, OnShowIgnoredPrograms(&group)).WillOnce([](CScanListGroup* software) {
    EXPECT_TRUE(software->RestoreIgnoredRow(software->GetHiddenRows().at(0)));
  });
  m_driver.Click(group.GetMoreRow()->GetSiteRef().Find(TileId::Icon).Get());
  EXPECT_EQ(Tiles(L"601"), before);
  // Restoring sets the check that IgnoreRow cleared, and stores 0 rather than removing the key.
  EXPECT_TRUE(program->GetCheck());
  EXPECT_EQ(IniValue(program->GetId(), L"softignore"), L"0");
  EXPECT_EQ(keptCount.Text(), L"0款");
}

// Pins a mend: a group of kept programs alone stays on the list.
TEST_F(ScanListGroupTest, KeptProgramsStayWithinReachWhenNoOtherIsLeft) {
  ResetToEmptySample(SoftwareRules());
  sample::AddProgram({.id = L"p"});
  Scan();
  // The program has to be kept after the scan and before the fill, so the group is added by hand
  // here.
  SetSoftItemIgnored(true, Item(L"soft_p"));
  AddFinishedGroup(Item(L"601"));
  EXPECT_TRUE(Group(L"601").GetMoreRow()->GetSiteRef()->IsShown());
  // A kept program keeps its group on the list but does not count as a result.
  EXPECT_FALSE(m_list.HasResults());

  EXPECT_TRUE(Group(L"601").RemoveHiddenRow(Group(L"601").GetHiddenRows().at(0)));
  EXPECT_EQ(Group(L"601").GetHiddenCount(), 0);
}

TEST_F(ScanListGroupTest, ALiveScanOnlyCountsKeptProgramsAndAsksAboutNone) {
  ResetToEmptySample(SoftwareRules());
  sample::AddProgram({.id = L"rogue", .properties = {{SoftProperty::Rogue, L"1"}}});
  Scan();
  EXPECT_CALL(m_owner, ConfirmCheck).Times(0);
  m_list.AddGroup(Item(L"601"), 0, /*live=*/true, nullptr);
  m_list.AddItem(L"601", Item(L"soft_rogue"), /*live=*/true);
  // Each call only raises the number on the tile; no row is handed over.
  for (int kept = 0; kept < 2; ++kept) m_list.CountHiddenItem(L"601");
  m_list.FinishGroup(Item(L"601"));

  // Box and item differ here: the item is already checked after the scan, but its live row leaves
  // the box empty and does not ask the owner.
  EXPECT_EQ(Box(L"soft_rogue"), BoxState::Unchecked);
  EXPECT_TRUE(Item(L"soft_rogue")->GetCheck());
  EXPECT_EQ(Group(L"601").GetMoreRow()->GetSiteRef().Find(TileId::StatusText).Text(), L"2款");
}

// Pins a mend: an emptied plug-in group is not added again among the hidden rows.
TEST_F(ScanListGroupTest, APluginGroupHasATileWhileItHasPlugins) {
  ResetToEmptySample(PluginRules());
  sample::AddPlugin({.id = L"bad"});
  ShowResults();
  const std::wstring before = Tiles(L"701");
  // The only plug-in is in p2. p5 has a tile without one, but it is no result, so HasResults turns
  // false once p2 is gone.
  ASSERT_EQ(before, L"p2 p5");
  EXPECT_TRUE(m_list.HasResults());

  CItemBase* group = CItemBase::From(Item(L"701_2"));
  CItemBase* plugin = CItemBase::From(group->GetChild(0));
  // Counts the group's one plug-in as cleaned, which leaves none; the call with -1 below takes
  // this back.
  plugin->AccountCleanedCount(1);
  // The second report finds no tile, and must neither add one nor move another.
  const size_t hidden = Group(L"701").GetHiddenRows().size();
  for (int report = 0; report < 2; ++report) {
    m_list.OnItemCheckChanged(group, /*recompute=*/true);
    EXPECT_EQ(Tiles(L"701"), L"p5");
    EXPECT_EQ(Group(L"701").GetHiddenRows().size(), hidden);
  }
  EXPECT_FALSE(m_list.HasResults());

  plugin->AccountCleanedCount(-1);
  m_list.OnItemCheckChanged(group, /*recompute=*/true);
  EXPECT_EQ(Tiles(L"701"), before);
}

}  // namespace
}  // namespace tidex::test
