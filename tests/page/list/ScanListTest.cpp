#include "page/list/ScanList.h"

#include "core/ui/IconPaths.h"
#include "core/ui/ResourceTable.h"
#include "data/items/ItemProperties.h"
#include "page/list/ItemIconPath.h"
#include "page/list/ListFixture.h"
#include "sample/Junk.h"
#include "sample/Traces.h"
#include "support/SampleState.h"
#include "win/Files.h"

namespace tidex::test {
namespace {

class ScanListTest : public CListFixture {
 protected:
  // A junk and a trace category, each with one finding and with clean items.
  void ScanTwoCategories() {
    ResetToEmptySample(JunkRules(R"(<item id="junk"/><item id="j1" name="Browser"/><item id="j2" name="Player"/>)") +
                       TraceRules(R"(<item id="trace"/><item id="t1" name="Browser"/>)"));
    sample::AddJunk({.id = L"junk", .files = {{L"a", 1024}}});
    sample::AddTrace({.id = L"trace", .entries = {L"a"}});
    Scan();
  }

  // The list element's children from top to bottom: the titles of groups, and "-" for a separator.
  std::wstring Blocks() const {
    std::wstring text;
    for (const CElement& block : m_list.GetElement().Children()) {
      const CElement title = block.Find(GroupId::Title);
      text += title ? title.Text() : L"-";
    }
    return text;
  }
};

TEST_F(ScanListTest, ALiveScanPutsTheNewestGroupFirstAndTheResultPutsItLast) {
  ScanTwoCategories();
  SetItemScannable(Item(L"201"), false);
  for (const wchar_t* id : {L"101", L"201"}) EXPECT_TRUE(m_list.AddGroup(Item(id), -20, /*live=*/true, nullptr));
  EXPECT_FALSE(m_list.AddGroup(Item(L"101"), -20, /*live=*/true, nullptr));
  EXPECT_FALSE(m_list.AddItem(L"no such group", Item(L"junk"), /*live=*/true));
  EXPECT_EQ(Blocks(), L"Traces-Junk");
  EXPECT_EQ(Summary(L"201"), L"未选择扫描此项");
  EXPECT_TRUE(HeaderPart(L"201", GroupId::CheckBox).IsDisabled());

  m_list.Clear();
  for (const wchar_t* id : {L"101", L"201"}) AddFinishedGroup(Item(id));
  EXPECT_EQ(Blocks(), L"Junk-Traces-");
  EXPECT_THAT(m_list.CollectGroupItems(), testing::ElementsAre(Item(L"101"), Item(L"201")));
  EXPECT_EQ(m_list.FindGroupOfRow(GetItemRow(Item(L"trace"))), &Group(L"201"));
}

// Pins a mend: the other group's ring stops when the group is filled.
TEST_F(ScanListTest, TheOtherGroupGathersHiddenRowsOncePerNameAndIsNeverCleaned) {
  ScanTwoCategories();
  for (const wchar_t* id : {L"101", L"201"}) AddFinishedGroup(Item(id));
  EXPECT_FALSE(m_list.FillOtherGroup());
  ASSERT_TRUE(m_list.CreateOtherGroup(kOtherGroupId, L"Other", 0));
  m_list.SetGroupIcon(kOtherGroupId, GetCommonImagePath(L"IDR_ICON_OTHER_IMG"));

  EXPECT_TRUE(m_list.FillOtherGroup());
  EXPECT_EQ(Group(kOtherGroupId).GetHiddenCount(), 2);
  EXPECT_EQ(Group(L"101").GetHiddenCount(), 0);
  EXPECT_EQ(Blocks(), L"Junk-Traces-Other");
  EXPECT_FALSE(HeaderPart(kOtherGroupId, GroupId::Ring).IsVisible());
  EXPECT_EQ(m_list.CollectGroupItems().size(), 2u);

  // With nothing to show it stays off the page.
  m_list.Clear();
  ASSERT_TRUE(m_list.CreateOtherGroup(kOtherGroupId, L"Other", 0));
  EXPECT_FALSE(m_list.FillOtherGroup());
  EXPECT_EQ(Blocks(), L"");
}

TEST_F(ScanListTest, ReplaceModeRebuildsTheListInPlace) {
  ScanTwoCategories();
  for (const wchar_t* id : {L"101", L"201"}) AddFinishedGroup(Item(id));
  m_list.SetReplaceMode(true);
  for (const wchar_t* id : {L"201", L"101"}) AddFinishedGroup(Item(id));
  EXPECT_EQ(Blocks(), L"Traces-Junk-Junk-Traces-");

  EXPECT_TRUE(m_list.DropOldGroups());
  EXPECT_EQ(Blocks(), L"Traces-Junk-");
  EXPECT_EQ(m_list.FindGroupOfRow(GetItemRow(Item(L"junk"))), &Group(L"101"));
}

TEST_F(ScanListTest, WithoutAPageNothingIsBuilt) {
  ScanTwoCategories();
  const CElement element = m_list.GetElement();
  const ListTemplates templates = GetListTemplates();
  EXPECT_FALSE(m_list.Init(element, templates, element.Rect()));

  m_list.Uninit();
  EXPECT_FALSE(m_list.AddGroup(Item(L"101"), 0, /*live=*/false, nullptr));
  EXPECT_FALSE(m_list.Init(element, {.header = templates.header}, element.Rect()));

  // A header template without its parts.
  ASSERT_TRUE(m_list.Init(element, {.header = templates.separator, .itemRow = templates.itemRow}, element.Rect()));
  EXPECT_FALSE(m_list.AddGroup(Item(L"101"), 0, /*live=*/false, nullptr));
  EXPECT_EQ(m_list.GetGroupCount(), 0);
}

TEST_F(ScanListTest, TheThemeHasAnIconForEveryTileOfTheShippedRules) {
  ResetToShippedSample();
  ShowResults();
  for (const auto& category : m_list.CollectCategories()) {
    std::wstring large = GetItemIconPath(category.Get());
    large.insert(large.rfind(L'.'), L"_b");
    EXPECT_TRUE(win::FileExists(large)) << testing::PrintToString(large);
    for (const auto& finding : GetItemChildren(category.Get())) {
      if (IsPathLikeText(finding->GetIcon())) continue;
      EXPECT_TRUE(win::FileExists(GetItemIconPath(finding.Get()))) << testing::PrintToString(finding->GetIcon());
    }
  }
}

}  // namespace
}  // namespace tidex::test
