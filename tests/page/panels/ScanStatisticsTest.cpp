#include <gmock/gmock.h>

#include "page/panels/CleanStatistics.h"
#include "page/panels/ScanTally.h"
#include "sample/Junk.h"
#include "support/RoadSample.h"
#include "support/SampleState.h"
#include "support/TestEngine.h"

namespace tidex::test {
namespace {

using namespace testing;

TEST(ScanTallyTest, TheLevelFollowsWhatIsFound) {
  LayOutRoadSample();
  const CTestEngine engine;
  engine.Scan();
  const struct {
    const wchar_t* id;
    int level;
    int found;
  } cases[] = {
      {L"g_temp", kLevelAdvised, 1}, {L"g_extras", kLevelNothing, 1}, {L"g_recent", kLevelAdvised, 1},
      {L"temp", kLevelNothing, 0},   {L"g_web", kLevelNothing, 0},    {L"soft_rogue", kLevelNothing, 1},
      {L"701_2", kLevelUrgent, 1},   {L"701_3", kLevelAdvised, 1},    {L"701_5", kLevelNothing, 0},
  };
  for (const auto& [id, level, found] : cases) {
    SCOPED_TRACE(PrintToString(id));
    CScanTally tally;
    EXPECT_EQ(tally.Add(engine.Find(id)), level != kLevelNothing);
    EXPECT_EQ(tally.Summary().level, level);
    EXPECT_EQ(tally.Summary().foundCount, found);
  }
}

TEST(ScanTallyTest, MuchJunkRaisesTheLevelWithTheNextFinding) {
  LayOutRoadSample();
  sample::AddJunk({.id = L"temp", .files = {{L"large", kMuchTrashBytes}}});
  const CTestEngine engine;
  engine.Scan();
  CScanTally tally;
  tally.Add(engine.Find(L"g_temp"));
  EXPECT_EQ(tally.Summary().level, kLevelAdvised);
  tally.Add(engine.Find(L"g_bin"));
  EXPECT_EQ(tally.Summary().level, kLevelUrgent);
  EXPECT_EQ(tally.TrashSize(), kMuchTrashBytes + 1500);
}

TEST(ScanTallyTest, JunkTakesThreeStepsOfTheProgressBar) {
  EXPECT_EQ(CountScanSteps(4, true), 6);
  EXPECT_EQ(CountScanSteps(4, false), 4);
  EXPECT_EQ(CountScanSteps(0, false), 1);
}

TEST(CleanStatisticsTest, DescribesTheFindingsAndTheUsersChoices) {
  LayOutRoadSample();
  const CTestEngine engine;
  engine.Scan();
  engine.Find(L"extra1")->SetCheck(TRUE, FALSE);
  engine.Find(L"temp")->SetCheck(FALSE, FALSE);
  const ItemList categories = {engine.Find(L"101"), engine.Find(L"201"), engine.Find(L"601"), engine.Find(L"701")};

  CCleanStatsRecord record;
  ReportCleanStats(
      categories,
      [](IItem*) {
        return GroupTotals{3, 20, 1};
      },
      record);
  EXPECT_EQ(record.rootTokens,
            L"<ID=101,TotalCount=3,TotalIDSize=20,TotalIDSelectedSize=1>"
            L"<ID=201,TotalCount=3,TotalIDEntries=20,TotalIDSelectedEntries=1>"
            L"<ID=601,ScanAllUninstallCount=3,UninstallSelectedCount=1>");
  EXPECT_EQ(record.intentionTokens, L"<ID=temp,Unchecked=1><ID=extra1,ActiveChoice=1>");
  EXPECT_THAT(record.itemsTokens,
              AllOf(HasSubstr(L"<ID=temp,ScanIDSize=1000,ScanIDFileCount=2>"),
                    HasSubstr(L"<ID=extra1,ScanIDSize=40,ScanIDFileCount=1,del=1>"),
                    HasSubstr(L"<ID=recent,ScanIDEntries=3,del=1>"),
                    HasSubstr(L"<ID=soft_rogue,ScanIDUninstallSize=5000,del=1>"),
                    HasSubstr(L"<ID=soft_game,ScanIDUninstallSize=1024>"), Not(HasSubstr(L"plug_"))));
  record.BuildTotalTokens();
  EXPECT_EQ(
      record.totalTokens,
      L"<ScanAllSize=1542><DelAllSize=540><ScanAllFileCount=6><DelAllFileCount=3><ScanAllEntries=3><DelAllEntries=3>"
      L"<ScanAllUninstallSize=6024><DelAllUninstallSize=5000><ScanAllUninstallCount=3><DelAllUninstallCount=1>");
}

}  // namespace
}  // namespace tidex::test
