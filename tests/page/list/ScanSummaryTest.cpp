#include "page/list/ScanSummary.h"

#include "data/items/ItemProperties.h"
#include "page/list/ListFixture.h"
#include "sample/Junk.h"
#include "sample/Plugins.h"
#include "sample/Programs.h"
#include "sample/Traces.h"
#include "support/SampleState.h"

namespace tidex::test {
namespace {

class ScanSummaryTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetToEmptySample(JunkRules(R"(<group id="g"><item id="on"/><item id="off" defcheck="0"/></group>
                                    <item id="alone"/><item id="cloud" cloud="1"/><item id="clean"/>)") +
                       TraceRules(R"(<group id="t"><item id="t1"/></group><item id="t2"/>)") + SoftwareRules() +
                       PluginRules());
    sample::AddJunk({.id = L"on", .files = {{L"a", 100}, {L"b", 100}}});
    sample::AddJunk({.id = L"off", .files = {{L"a", 30}}});
    sample::AddJunk({.id = L"alone", .files = {{L"a", 4000}}});
    sample::AddJunk({.id = L"cloud", .files = {{L"safe", 50000}, {L"unsafe", 600000, /*unsafe=*/true}}});
    sample::AddTrace({.id = L"t1", .entries = {L"a", L"b"}});
    sample::AddTrace({.id = L"t2", .entries = {L"a", L"b", L"c"}});
    sample::AddProgram({.id = L"p"});
    sample::AddPlugin({.id = L"bad"});
    sample::AddPlugin({.id = L"trusted", .trusted = true});
    m_engine.emplace();
    ASSERT_TRUE((*m_engine)->Scan(FALSE, nullptr));
    m_categories = GetDataEngineHolder().GetCategories();
  }

  SelectionSummary SelectOnly(std::initializer_list<std::wstring_view> ids) {
    for (const auto& category : m_categories) {
      for (const auto& finding : GetItemChildren(category.Get())) SetFindingCheck(finding.Get(), false);
    }
    for (const auto id : ids) SetFindingCheck(m_engine->Find(id), true);
    SelectionSummary summary;
    SumSelection(m_categories, summary);
    return summary;
  }

  std::optional<ScopedPageEngine> m_engine;
  ItemList m_categories;
};

TEST_F(ScanSummaryTest, CountsWhatWasFoundButNotTrustedPluginsOrUnscannedCategories) {
  ScanSummary all{.trashSize = 7, .foundCount = 100};
  SumScanFindings(m_categories, all);
  EXPECT_EQ(all.foundCount, 107);
  EXPECT_EQ(all.trashSize, 654230);
  EXPECT_EQ(all.trashCount, 6);
  EXPECT_TRUE(all.trashFound);

  ScanSummary found;
  SumFoundFindings(m_categories, found);
  EXPECT_EQ(found.foundCount, 7);
  EXPECT_EQ(found.trashSize, 54230);

  SetItemScannable(m_engine->Find(L"101"), false);
  ScanSummary withoutJunk{.trashFound = true};
  SumScanFindings(m_categories, withoutJunk);
  EXPECT_EQ(withoutJunk.foundCount, 4);
  EXPECT_FALSE(withoutJunk.trashFound);
}

TEST_F(ScanSummaryTest, SumsOnlyWhatIsChecked) {
  m_engine->Find(L"soft_p")->SetCheck(TRUE, TRUE);
  SelectionSummary summary;
  SumSelection(m_categories, summary);
  EXPECT_EQ(summary.trashSize, 54200);
  EXPECT_EQ(summary.traceCount, 5);
  EXPECT_EQ(summary.softwareCount, 1);
  EXPECT_EQ(summary.pluginCount, 1);
  EXPECT_EQ(summary.selectedGroups, 7);

  EXPECT_EQ(SelectOnly({L"701_5"}).selectedGroups, 0);
  EXPECT_FALSE(HasSelectedFinding(m_categories));
}

// Pins mends: a childless finding is its own content, for the check and for the sums.
TEST_F(ScanSummaryTest, AChildlessFindingIsItsOwnContent) {
  const SelectionSummary junk = SelectOnly({L"alone"});
  EXPECT_TRUE(junk.hasTrash);
  EXPECT_EQ(junk.trashSize, 4000);
  EXPECT_TRUE(HasSelectedFinding(m_categories));

  const SelectionSummary trace = SelectOnly({L"t2"});
  EXPECT_FALSE(trace.hasTrash);
  EXPECT_EQ(trace.traceCount, 3);
  EXPECT_EQ(trace.selectedGroups, 1);
}

}  // namespace
}  // namespace tidex::test
