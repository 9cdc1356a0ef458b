// The decisions of the detail dialogs that need no window.
#include <gmock/gmock.h>
#include <shellapi.h>

#include <ctime>

#include "ScriptedItem.h"
#include "details/scan/ScanEntries.h"
#include "details/shared/DetailHeader.h"
#include "details/shared/RunningPrograms.h"
#include "details/software/ProgramFeedback.h"
#include "details/software/ProgramLocation.h"
#include "kit/SuitePaths.h"
#include "win/Files.h"

namespace tidex::test {
namespace {

using testing::ElementsAre;

const TextLookup kNames = [](const wchar_t* name) { return std::wstring(name); };

TEST(RunningPrograms, NamesAreListedOnceAndWithoutTheItemsOwn) {
  const auto item = win::MakeCom<CScriptedItem>(L"Mail");
  item->programs = L"a.exe||MAIL|a.exe|A.exe|b.exe";
  std::vector<std::wstring> names;
  CollectRunningProcessNames(item.Get(), names, EmptyEntries::Skip);

  EXPECT_THAT(names, ElementsAre(L"a.exe", L"A.exe", L"b.exe"));
  EXPECT_EQ(JoinProcessNames(names, L" ", 2, L"+"), L"a.exe A.exe+");
  EXPECT_EQ(JoinProcessNames({L"a.exe", L"b.exe"}, L" ", 2, L"+"), L"a.exe b.exe+");
  EXPECT_EQ(JoinProcessNames({L"a.exe"}, L" ", 2, L"+"), L"a.exe");
}

TEST(RunningPrograms, OnlyCheckedEntriesWithContentStandInTheWay) {
  const auto item = win::MakeCom<CScriptedItem>(L"g");
  item->Add(L"unchecked").programs = L"a.exe";
  CScriptedItem& empty = item->Add(L"empty", 0);
  empty.programs = L"b.exe";
  empty.SetCheck(TRUE, FALSE);

  EXPECT_FALSE(HasRunningCheckedItem(item.Get(), EmptyEntries::Skip));
  EXPECT_TRUE(HasRunningCheckedItem(item.Get(), EmptyEntries::Include));
  EXPECT_FALSE(HasRunningCheckedItem(nullptr, EmptyEntries::Include));
}

TEST(ScanEntries, AreSortedByAmountAndCountedByLeaf) {
  const auto item = win::MakeCom<CScriptedItem>(L"g");
  item->Add(L"first of 2", 2);
  CScriptedItem& largest = item->Add(L"5000000000", 5'000'000'000);
  largest.Add(L"leaf 1");
  largest.Add(L"leaf 2");
  item->Add(L"second of 2", 2);

  std::vector<std::wstring> names;
  for (const auto& entry : GetSortedEntries(item.Get())) names.push_back(entry->GetName());
  EXPECT_THAT(names, ElementsAre(L"5000000000", L"first of 2", L"second of 2"));
  EXPECT_EQ(CountLeafEntries(item.Get()), 4);
}

TEST(ScanEntries, NamesAndTitlesReadWell) {
  EXPECT_EQ(AppendNote(L"a", L"n"), L"a(n)");
  EXPECT_EQ(AppendNote(L"a(b(c))", L"n"), L"a(b(c,n)");
  EXPECT_EQ(CollapseDoubledWords(L"系统垃圾垃圾和上网痕迹痕迹，垃圾垃圾"), L"系统垃圾和上网痕迹，垃圾");
}

TEST(ProgramFacts, TimesBecomeWords) {
  constexpr int64_t kHour = 60 * 60;
  constexpr int64_t kDay = 24 * kHour;
  std::tm noon{.tm_hour = 12, .tm_mday = 4, .tm_mon = 2, .tm_year = 121, .tm_isdst = -1};
  const int64_t installed = _mktime64(&noon);
  const int64_t now = installed + 100 * kDay;
  EXPECT_EQ(InstallDateText({.installTime = installed}, kNames), L"2021-3-4");
  EXPECT_EQ(InstallDateText({}, kNames), L"IDI_STR_INSTALLDATE_UNKNOWN");

  const struct {
    int64_t installTime;
    int64_t lastUseTime;
    const wchar_t* text;
  } cases[] = {
      {installed, now - 7 * kDay - 23 * kHour, L"IDI_STR_TIME1"},
      {installed, now - 8 * kDay, L"IDI_STR_TIME2"},
      {installed, now - 15 * kDay, L"IDI_STR_TIME_MORE"},
      {now - 3 * kDay, 0, L"IDI_STR_TIME1"},
      {0, 0, L"IDI_STR_USEDATE_UNKNOWN"},
      {installed, -1, L""},
  };
  for (const auto& [installTime, lastUseTime, text] : cases) {
    EXPECT_EQ(LastUseText({.installTime = installTime, .lastUseTime = lastUseTime}, now, kNames), text);
  }
}

TEST(ProgramFacts, TheEnginesOwnAdviceGoesBeforeTheClassText) {
  const std::pair<ProgramFacts, const wchar_t*> cases[] = {
      {{.softClass = SoftClass::Rogue, .hasAdvice = true, .advice = L"own"}, L"own"},
      {{.softClass = SoftClass::Rogue, .hasAdvice = true}, L"IDI_STR_LIUMANG_SOFT"},
      {{.softClass = SoftClass::Suggested, .advice = L"unflagged"}, L"IDI_STR_SUGGESTION_CLEAN"},
      {{.softClass = SoftClass::Optional, .bundled = true}, L"IDI_STR_BIND_OUER"},
      {{.softClass = SoftClass::Essential, .kindName = L" player "}, L"playerIDI_STR_BIBEI"},
      {{.softClass = SoftClass::Essential, .kindName = L" "}, L"IDI_STR_SUGGESTION_KEEP2"},
  };
  for (const auto& [facts, text] : cases) EXPECT_EQ(AdviceText(facts, kNames), text);
  EXPECT_THAT(BehaviourTexts({.hasAdvice = true, .behaviourList = L"a,b||c", .behaviourNames = {L"x"}}, kNames),
              ElementsAre(L"a", L"b", L"c"));
}

// Pins a mend: each value is quoted and escaped as one argument.
TEST(ProgramFeedback, AQuotedValueIsReadBackAsOneArgument) {
  for (const std::wstring value : {LR"(x" /file=C:\s)", LR"(ends in \)", LR"(\\" /file=\\)", L"two\nlines", L""}) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW((L"tool /desc=" + QuoteArgument(value) + L" last").c_str(), &count);
    EXPECT_THAT(std::vector<std::wstring>(arguments, arguments + count),
                ElementsAre(L"tool", L"/desc=" + value, L"last"));
    LocalFree(arguments);
  }
}

// Pins a mend: a real path is used as it is, and a leading "\\" is kept.
TEST(ProgramLocation, ARealPathIsKeptAndACommandLineIsNormalised) {
  const std::wstring folder = win::JoinPath(kit::SampleFolder(), L"Foo, Inc\\app");
  ASSERT_TRUE(win::CreateFolders(folder));

  EXPECT_EQ(ProgramLocationToPath(L'"' + folder + L'"'), folder);
  EXPECT_EQ(ProgramLocationToPath(LR"(\\srv\share\\x)"), LR"(\\srv\share\x)");
  EXPECT_EQ(ProgramLocationToPath(LR"("C:\\Gone\app.exe",0)"), LR"(c:\gone\app.exe)");
}

}  // namespace
}  // namespace tidex::test
