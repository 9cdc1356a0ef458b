// The plain functions that class, order and check programs.
#include <gmock/gmock.h>

#include "data/components/SoftClassification.h"
#include "data/components/SoftSelection.h"

namespace tidex {
namespace {

using enum SoftClass;
using testing::ElementsAre;

constexpr int64_t kNow = 1'750'000'000;
constexpr int64_t kDay = 24 * 60 * 60;

template <class Member>
auto Each(const std::vector<FoundProgram>& programs, Member FoundProgram::*member) {
  std::vector<Member> values;
  for (const FoundProgram& program : programs) values.push_back(program.*member);
  return values;
}

TEST(SoftClassification, ClassFollowsFromNatureThenFromDaysWithoutUse) {
  const auto unused = [](int64_t seconds, const wchar_t* limits = L"") {
    return FoundProgram{.dayLimits = limits, .firstTime = kNow - 999 * kDay, .secondTime = kNow - seconds};
  };
  const std::pair<FoundProgram, SoftClass> cases[] = {
      {{.kind = L"22", .rogue = true, .coInstalled = true}, Rogue},
      {{.kind = L"22", .coInstalled = true}, CoInstalled},
      {{.kind = L"22"}, PluginInstall},
      {unused(-60), Keep},
      {unused(15 * kDay - 3600), Keep},
      {unused(15 * kDay), Optional},
      {unused(31 * kDay - 1), Optional},
      {unused(31 * kDay), Suggested},
      {unused(8 * kDay, L"5|10"), Optional},
      {unused(11 * kDay, L"5|10|1"), Suggested},
      {unused(11 * kDay, L"10|5"), Keep},
      {unused(11 * kDay, L"0|5"), Keep},
      {{.firstTime = kNow - kDay, .secondTime = kNow - 99 * kDay}, Keep},
      {{.firstTime = kNow - 40 * kDay}, Suggested},
  };
  for (size_t index = 0; index < std::size(cases); ++index) {
    EXPECT_EQ(ClassifySoftware(cases[index].first, {.now = kNow}), cases[index].second) << "case " << index;
  }
  EXPECT_EQ(ClassifySoftware(unused(40 * kDay), {.now = kNow, .suggestNothing = true}), Optional);
}

TEST(SoftClassification, OneProgramOfEachKindIsKept) {
  std::vector<FoundProgram> programs = {
      {.kind = L"alone", .size = 1, .softClass = Suggested},
      {.kind = L"refuses", .size = 2, .mayBeEssential = false, .softClass = Suggested},
      {.kind = L"ignored", .size = 4, .softClass = Suggested},
      {.kind = L"used", .size = 8, .secondTime = 9, .softClass = Suggested},
      {.kind = L"used", .size = 16, .softClass = Keep},
      {.kind = L"recent", .size = 32, .secondTime = 1, .softClass = Optional},
      {.kind = L"recent", .size = 64, .secondTime = 2, .softClass = Optional},
      {.kind = L"ranked", .rank = L"2", .size = 128, .secondTime = 9, .softClass = Suggested},
      {.kind = L"ranked", .rank = L"1", .size = 256, .softClass = Suggested},
      {.id = L"10", .kind = L"tied", .softClass = Optional},
      {.id = L"9", .kind = L"tied", .softClass = Optional},
      {.size = 512, .softClass = Rogue},
  };
  const SoftStatistics statistics = SettleSoftClasses(programs, {L"ignored"}, {.now = kNow});
  EXPECT_THAT(Each(programs, &FoundProgram::softClass),
              ElementsAre(Essential, Suggested, Suggested, Suggested, Keep, Optional, Essential, Suggested, Essential,
                          Optional, Essential, Rogue));
  EXPECT_EQ(statistics.suggestedCount, 4);
  EXPECT_EQ(statistics.keptCount, 5);
  EXPECT_EQ(statistics.suggestedSize, 2 + 4 + 8 + 128 + 512);
}

TEST(SoftClassification, AYoungSuiteSuggestsNothingItCouldNotHaveWatched) {
  std::vector<FoundProgram> programs = {{.softClass = Suggested},
                                        {.dayLimits = L"5|10", .softClass = Suggested},
                                        {.dayLimits = L"-5|0", .softClass = Suggested},
                                        {.dayLimits = L"|10", .softClass = Suggested},
                                        {.dayLimits = L"10|5", .softClass = Suggested}};
  SettleSoftClasses(programs, {}, {.now = kNow, .suiteInstallTime = kNow - 20 * kDay});
  EXPECT_THAT(Each(programs, &FoundProgram::softClass),
              ElementsAre(Optional, Suggested, Suggested, Suggested, Optional));
}

TEST(SoftClassification, NamesDescendWithChineseFirstAndTheReportFollowsThem) {
  std::vector<FoundProgram> programs = {{.id = L"1", .name = L"Alpha", .softClass = Rogue},
                                        {.id = L"2", .name = L"爱好", .softClass = Keep},
                                        {.id = L"3", .name = L"beta", .softClass = Suggested},
                                        {.id = L"4", .name = L"中文", .softClass = Essential}};
  SortProgramsByName(programs);
  EXPECT_THAT(Each(programs, &FoundProgram::id), ElementsAre(L"4", L"2", L"3", L"1"));
  EXPECT_EQ(BuildSoftUsageReport(programs, {L"x", L"y"}), L"&un=x|y&su=3|1&su3=2|4&bibei=4");
}

TEST(SoftSelection, UserThenAdviceThenClassDecide) {
  const struct {
    SoftStanding standing;
    SoftHints hints;
    SoftSelection expected;
  } cases[] = {
      {{Rogue}, {}, {.checked = true}},
      {{.softClass = Rogue, .promote = true}, {}, {.checked = true, .defCheck = true, .pinned = true}},
      {{.softClass = Rogue, .kept = true, .promote = true}, {}, {.defCheck = true}},
      {{.softClass = Rogue, .userCheck = false}, {}, {.joinsIgnoreSet = true}},
      {{Suggested}, {.checkWhenAdvised = true}, {}},
      {{Suggested}, {.checkWhenSuggested = true}, {.checked = true}},
      {{Suggested}, {.adviceKind = 1, .checkWhenAdvised = true}, {.checked = true, .defCheck = true}},
      {{Optional}, {.checkWhenSuggested = true}, {.joinsIgnoreSet = true}},
      {{Keep}, {.adviceKind = kSoftAdviceRemove}, {.checked = true, .pinned = true}},
      {{.softClass = Rogue, .promote = true}, {.protectedByRole = true}, {.pinned = true}},
      {{.softClass = Keep, .userCheck = true}, {.protectedByRole = true}, {.checked = true}},
      {{.softClass = Keep, .userCheck = true}, {.oversized = true}, {}},
  };
  for (size_t index = 0; index < std::size(cases); ++index) {
    EXPECT_EQ(DecideSoftSelection(cases[index].standing, cases[index].hints), cases[index].expected)
        << "case " << index;
  }
}

}  // namespace
}  // namespace tidex
