/*
 * Checks the status text and the pill picture of a tile, which depend on the item's kind, its
 * findings, its check and the state of the row. Each test scans a sample, and ExpectPills then
 * builds a row per item and reads text and picture back through the fixture. A row lives for one
 * pass of that loop, so a later call can show the same item in another state.
 */
#include "page/list/ListItemStatus.h"

#include "data/items/ItemProperties.h"
#include "page/list/ListFixture.h"
#include "sample/Junk.h"
#include "sample/Plugins.h"
#include "sample/Programs.h"
#include "sample/Traces.h"
#include "support/SampleState.h"

namespace tidex::test {
namespace {

class ListItemStatusTest : public CListFixture {
 protected:
  struct Pill {
    const wchar_t* itemId;
    const wchar_t* text;
    // The part of the picture's name after IDR_STATUS_.
    const wchar_t* picture;
  };

  // Each item gets a tile of its own, whether or not the list would show one.
  void ExpectPills(std::initializer_list<Pill> pills, bool live = false, RowState state = RowState::Idle) {
    for (const Pill& pill : pills) {
      SCOPED_TRACE(testing::PrintToString(pill.itemId));
      // The tests call Scan and not ShowResults, so the list holds no row for the item; Status and
      // HasPill reach this one through GetItemRow.
      CScanListItem row(Item(pill.itemId), live, nullptr);
      ASSERT_TRUE(row.Create(m_list.GetElement(), TileHeight::Full));
      row.SetState(state);
      EXPECT_EQ(Status(pill.itemId), pill.text);
      EXPECT_TRUE(HasPill(pill.itemId, std::wstring(L"IDR_STATUS_") + pill.picture));
    }
  }
};

TEST_F(ListItemStatusTest, FindingsShowTheirAmountAndWhetherTheyWillBeCleaned) {
  ResetToEmptySample(JunkRules(R"(<item id="big"/><item id="hollow"/><item id="off" defcheck="0"/>
                                  <item id="clean" installed="1"/><item id="absent" defcheck="0"/>
                                  <group id="g"><item id="nested"/></group>)") +
                     TraceRules(R"(<item id="trace"/><item id="no_trace"/>)") + PluginRules());
  sample::AddJunk({.id = L"big", .files = {{L"a", 1536}}});
  // Files without any bytes are still a finding: the pill reads 0K in orange, not 无垃圾.
  sample::AddJunk({.id = L"hollow", .files = sample::NumberedFiles(L"%d", 3, 0)});
  sample::AddJunk({.id = L"off", .files = {{L"a", 1024}}});
  sample::AddJunk({.id = L"clean"});
  sample::AddTrace({.id = L"trace", .entries = {L"a", L"b"}});
  sample::AddTrace({.id = L"no_trace"});
  sample::AddPlugin({.id = L"bad"});
  sample::AddPlugin({.id = L"good", .trusted = true});
  Scan();
  // Set after the scan, so the category reads 未扫描 while its child `trace` keeps its two entries.
  SetItemScannable(Item(L"201"), false);
  // A check does not turn an item without findings orange: both are expected green below.
  for (const wchar_t* id : {L"clean", L"no_trace"}) Item(id)->SetCheck(TRUE, TRUE);

  ExpectPills({
      {L"big", L"1.5KB", L"ORANGE"},
      {L"hollow", L"0K", L"ORANGE"},
      {L"off", L"1KB", L"GRAY"},
      {L"clean", L"无垃圾", L"GREEN"},
      {L"absent", L"未安装", L"GRAY"},
      {L"trace", L"2条", L"ORANGE"},
      {L"no_trace", L"无痕迹", L"GREEN"},
      {L"701_2", L"1个", L"RED"},
      {L"701_3", L"无插件", L"ORANGE"},
      {L"701_5", L"1个", L"GREEN"},
      {L"101", L"无垃圾", L"GRAY_NO_ARROW"},
      {L"201", L"未扫描", L"GRAY_NO_ARROW"},
  });
  ExpectPills({{L"big", L"正在扫描", L"ORANGE_NO_ARROW"}, {L"701_2", L"正在扫描", L"RED_NO_ARROW"}}, false,
              RowState::Scanning);
  // `big` is checked and changes its text; `off` is not, so it keeps 1KB and only loses its arrow.
  ExpectPills({{L"big", L"正在清理", L"ORANGE_NO_ARROW"}, {L"off", L"1KB", L"GRAY_NO_ARROW"}}, false,
              RowState::Cleaning);
  EXPECT_EQ(CreateListItemStatus(Item(L"nested")), nullptr);
}

TEST_F(ListItemStatusTest, ProgramsShowTheirAdviceAfterTheScanAndTheirSizeDuringIt) {
  ResetToEmptySample(SoftwareRules());
  using enum SoftProperty;
  sample::AddProgram({.id = L"rogue", .size = 2048, .properties = {{Rogue, L"1"}}});
  sample::AddProgram({.id = L"bundled", .properties = {{Bundled, L"1"}, {Unrequested, L"1"}}});
  sample::AddProgram({.id = L"unused"});
  // The pill shows the advice up to its first space, here 过时.
  sample::AddProgram({.id = L"advised", .properties = {{HasAdvice, L"1"}, {AdviceText, L"过时 不再维护"}}});
  sample::AddProgram({.id = L"in_use", .usedDaysAgo = 0});
  // The spaces around the kind's name are dropped before 必备 follows it.
  sample::AddProgram({.id = L"only_one", .properties = {{Kind, L"5"}, {KindName, L" 压缩 "}}});
  Scan();
  ExpectPills({
      {L"soft_rogue", L"恶意软件", L"RED"},
      {L"soft_bundled", L"捆绑安装", L"RED"},
      {L"soft_unused", L"建议清理", L"ORANGE"},
      {L"soft_advised", L"过时", L"ORANGE"},
      {L"soft_in_use", L"建议保留", L"GREEN"},
      {L"soft_only_one", L"压缩必备", L"GREEN"},
  });
  // A live row shows the size in place of the advice: 2048 bytes give 2KB in orange, though the
  // same program is red after the scan.
  ExpectPills({{L"soft_rogue", L"2KB", L"ORANGE_NO_ARROW"}}, /*live=*/true);
}

}  // namespace
}  // namespace tidex::test
