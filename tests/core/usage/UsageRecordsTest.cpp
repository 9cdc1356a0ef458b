/*
 * Sends usage records and clicks through the calls the program itself uses, then reads back what
 * arrived. The kit's journal is the witness: "ue" holds the record texts, "ue-log" the life of the
 * log, "click" the click queries. The journal, the clean statistics and the EnableUE value outlast
 * a single test, so the fixture clears the first two on entry and deletes the value on exit.
 */
#include <gmock/gmock.h>

#include "core/env/FileVersion.h"
#include "core/usage/CleanStatsRecord.h"
#include "core/usage/ClickStat.h"
#include "core/usage/UELogClient.h"
#include "kit/Journal.h"
#include "kit/SuitePaths.h"
#include "win/Files.h"
#include "win/Registry.h"
#include "win/ScopeExit.h"

namespace tidex::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr wchar_t kSuiteKey[] = L"Software\\Tessavar";

class UsageRecords : public testing::Test {
 protected:
  UsageRecords() {
    kit::Journal::Clear();
    GetCleanStats().Reset();
  }
  ~UsageRecords() override { RegDeleteKeyValueW(HKEY_CURRENT_USER, kSuiteKey, L"EnableUE"); }
};

TEST_F(UsageRecords, ARecordGoesOutInOneOpenedAndFinishedLog) {
  SendTidexUERecord(L"<head>", L"");
  EXPECT_THAT(kit::Journal::Read(L"ue"), ElementsAre(L"<type=tidex><head>"));
  EXPECT_THAT(kit::Journal::Read(L"ue-log"),
              ElementsAre(win::ExpandEnvironment(L"open tessavar dovuvurez %appdata%\\Tessavar\\LogInfo"), L"finish",
                          L"close"));
}

// Each load and unload of the module would cost what its runtime keeps for the sending thread.
// Pins a mend: the module is loaded once and kept.
TEST_F(UsageRecords, TheModuleStaysLoadedFromOneSendingToTheNext) {
  const std::wstring module = kit::SuitePath(L"Hubcore.dll");
  SendTidexUERecord(L"<first>", L"");
  // GetModuleHandleW takes no reference, so the test does not keep the module loaded itself. Had
  // the sender let go of it, the second lookup would return null.
  const HMODULE loaded = GetModuleHandleW(module.c_str());
  ASSERT_NE(loaded, nullptr);
  SendTidexUERecord(L"<second>", L"");
  EXPECT_EQ(GetModuleHandleW(module.c_str()), loaded);
  EXPECT_THAT(kit::Journal::Read(L"ue"), ElementsAre(L"<type=tidex><first>", L"<type=tidex><second>"));
}

TEST_F(UsageRecords, ALongBodyIsCutBetweenItsTokens) {
  // One token is 150 characters long: 148 x and the two brackets.
  const auto tokens = [](int count) {
    std::wstring text;
    while (count--) text += L'<' + std::wstring(148, L'x') + L'>';
    return text;
  };
  const std::wstring head = L"<type=tidex>h";
  const std::wstring longestUncut(1900, L'x');
  // The body has 20 * 150 + 7 = 3007 characters. Twelve tokens make 1800 and a thirteenth would
  // make 1950, so the first record takes twelve and a second takes the other eight. Both repeat
  // the head, and the tail without a closing bracket is dropped.
  SendTidexUERecord(L"h", tokens(20) + L"unended");
  // No token ends within the first 1900 characters, so there is no place to cut and no record
  // arrives. The next body, exactly 1900 long, goes out whole although it holds no token at all.
  SendTidexUERecord(L"h", longestUncut + L"x<a>");
  SendTidexUERecord(L"h", longestUncut);
  EXPECT_THAT(kit::Journal::Read(L"ue"), ElementsAre(head + tokens(12), head + tokens(8), head + longestUncut));
}

TEST_F(UsageRecords, TheUsersSwitchStopsRecordsButNotClicks) {
  // The value has the right name but is text instead of a number, which counts as switched off.
  win::WriteRegistryText(HKEY_CURRENT_USER, kSuiteKey, L"EnableUE", L"1");
  EXPECT_FALSE(IsUEEnabled()) << "a value that cannot be read";
  win::WriteRegistryNumber(HKEY_CURRENT_USER, kSuiteKey, L"EnableUE", 1);
  EXPECT_TRUE(IsUEEnabled());
  win::WriteRegistryNumber(HKEY_CURRENT_USER, kSuiteKey, L"EnableUE", 0);
  SendTidexUERecord(L"<head>", L"<a>");
  EXPECT_THAT(kit::Journal::Read(L"ue-log"), IsEmpty());

  CClickStat clicks;
  EXPECT_FALSE(clicks.ReportClick(nullptr));
  EXPECT_TRUE(clicks.ReportClick(L"scan"));
  // SetSource replaces the default "g" for the calls that follow, while a second argument to
  // ReportClick replaces it for that call alone. The refused null click leaves no line in the
  // journal.
  clicks.SetSource(L"tray");
  clicks.ReportClick(L"a");
  clicks.ReportClick(L"b", L"own");
  const std::wstring version = L"&c=" + GetFileVersionText();
  EXPECT_THAT(kit::Journal::Read(L"click"),
              ElementsAre(L"a=safeclean&b=scan" + version + L"&g=qinglilaji_yijianqingli",
                          L"a=safeclean&b=a" + version + L"&g=tray", L"a=safeclean&b=b" + version + L"&g=own"));
}

// Pins a mend: without the suite's folder no module is loaded by a bare name.
TEST_F(UsageRecords, WithoutTheSuitesFolderNoModuleOnTheSearchPathIsLoaded) {
  const std::wstring program = kit::SuitePath(L"Tessavar.exe");
  const std::wstring planted = kit::SuitePath(L"Tidex\\Hubcore.dll");
  ASSERT_TRUE(MoveFileW(program.c_str(), (program + L".away").c_str()));
  // Armed as soon as the rename has worked, so a failed copy below still puts the program back for
  // later tests.
  const win::ScopeExit restore([&] {
    MoveFileW((program + L".away").c_str(), program.c_str());
    DeleteFileW(planted.c_str());
  });
  ASSERT_TRUE(CopyFileW(kit::SuitePath(L"Hubcore.dll").c_str(), planted.c_str(), FALSE));

  CUELogClient client;
  EXPECT_TRUE(client.Init());
  EXPECT_FALSE(client.Open(kUEModuleName));
  EXPECT_FALSE(client.Write(L"<a>"));
  // The lookup uses the full path, so a Hubcore.dll that an earlier test loaded from the suite's
  // folder is not mistaken for this copy.
  EXPECT_EQ(GetModuleHandleW(planted.c_str()), nullptr);
}

TEST_F(UsageRecords, TheTotalsOfACleanNameOnlyWhatThereIs) {
  SendCleanStatsUERecords();
  EXPECT_THAT(kit::Journal::Read(L"ue-log"), IsEmpty());

  // The system drive gained 6000 - 5000 = 1000, which becomes Cchange, while the loss over all
  // drives (9 to 8) gives no token. 1LL << 33 needs more than 32 bits, and a negative size is
  // still reported. BuildTotalTokens replaces "<old>" instead of adding to it.
  GetCleanStats() = {.systemDriveFreeBefore = 5000,
                     .systemDriveFreeAfter = 6000,
                     .allDrivesFreeBefore = 9,
                     .allDrivesFreeAfter = 8,
                     .ScanAllSize = 1LL << 33,
                     .ScanAllFileCount = 7,
                     .DelAllSize = 3,
                     .ScanAllUninstallSize = -2,
                     .totalTokens = L"<old>",
                     .itemsTokens = L"<ID=a>"};
  GetCleanStats().BuildTotalTokens();
  SendCleanStatsUERecords();
  EXPECT_THAT(kit::Journal::Read(L"ue"),
              ElementsAre(L"<type=tidex><SubType=Total><Cchange=1000><ScanAllSize=8589934592><DelAllSize=3>"
                          L"<ScanAllFileCount=7><ScanAllUninstallSize=-2>",
                          L"<type=tidex><SubType=Items><ID=a>"));
  EXPECT_GT(GetSystemDriveFreeSpace(), 0);
}

}  // namespace
}  // namespace tidex::test
