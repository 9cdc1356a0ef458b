#include "core/store/CleanIniStore.h"

#include <gmock/gmock.h>

#include <ctime>

#include "support/ScratchFolder.h"
#include "win/Files.h"
#include "win/Profile.h"
#include "win/Strings.h"

namespace tidex::test {
namespace {

constexpr wchar_t kIniFile[] = L"tessavar\\Clean\\Tidex\\ZelkTidexNew.ini";
constexpr wchar_t kLogFile[] = L"tessavar\\trashcleanlog.ini";

struct CleanIniStore : testing::Test {
  std::wstring InIni(const wchar_t* section, const wchar_t* key) {
    return win::ReadProfileText(appData.Path(kIniFile), section, key);
  }
  std::wstring InLog(const wchar_t* section, const wchar_t* key) {
    return win::ReadProfileText(appData.Path(kLogFile), section, key);
  }

  CScratchFolder appData;
  CCleanIniStore store{appData.Path()};
};

TEST_F(CleanIniStore, TakesTheTotalOverFromTheLogAndMirrorsItThere) {
  appData.Write(kLogFile, "[data]\r\ntotalsize=1000\r\n");
  EXPECT_TRUE(store.SetLastCleanSize(24));
  EXPECT_EQ(InIni(L"cleanrst", L"lastcleansize"), L"24");
  EXPECT_EQ(InLog(L"data", L"lastcleansize"), L"24");
  EXPECT_EQ(InIni(L"cleanrst", L"accumcleansize"), L"1024");
  EXPECT_EQ(InLog(L"data", L"totalsize"), L"1024");

  win::WriteProfileText(appData.Path(kLogFile), L"data", L"totalsize", L"7");
  EXPECT_EQ(store.GetAccumCleanSize(), 1024);
}

TEST_F(CleanIniStore, KeepsStatisticsUnderTheKeysThatOtherModulesRead) {
  const int64_t before = _time64(nullptr);
  store.SetLastCDiskCleanSize(5'000'000'000);
  store.SetLastCDiskCleanSize(1);
  store.SetScanTimes(1500);
  store.SetLastCleanTime(77);
  store.SetLastScanStatus(3, 400);
  EXPECT_EQ(store.GetLastCDiskCleanSize(), 1);
  EXPECT_EQ(store.GetScanTimes(), 1500);
  EXPECT_EQ(InIni(L"cleanrst", L"accumcdiskcleansize"), L"5000000001");
  EXPECT_EQ(InIni(L"cleanrst", L"lastcleantime"), L"77");
  EXPECT_EQ(InLog(L"data", L"lasttimeclean"), L"77");
  EXPECT_EQ(InLog(L"laststatus", L"lastscantotalcount"), L"3");
  EXPECT_EQ(InLog(L"laststatus", L"lastscantotalsize"), L"400");
  EXPECT_GE(win::ToInt64(InLog(L"laststatus", L"lastscantime")), before);
}

TEST_F(CleanIniStore, ReadsSwitchesWithTheirDefaults) {
  EXPECT_TRUE(store.IsFirstRun());
  store.SetFirstRunDone();
  EXPECT_FALSE(store.IsFirstRun());
  store.WriteString(L"tidex", L"firstrun", L"TRUE");
  EXPECT_TRUE(store.IsFirstRun());

  store.SetComponentState(L"3", false);
  store.WriteString(L"componentstate", L"2", L"00");
  EXPECT_FALSE(store.GetComponentState(L"3"));
  EXPECT_TRUE(store.GetComponentState(L"2"));
  EXPECT_TRUE(store.GetComponentState(L"1"));
}

TEST_F(CleanIniStore, DeletesAnOversizedFileAtFirstUseOnly) {
  constexpr size_t kLimit = 5'242'880;
  appData.Write(kIniFile, std::string(kLimit, ';'));
  EXPECT_TRUE(win::FileExists(store.GetIniPath()));
  appData.Write(kIniFile, std::string(kLimit + 1, ';'));
  EXPECT_TRUE(win::FileExists(store.GetIniPath()));
  EXPECT_FALSE(win::FileExists(CCleanIniStore(appData.Path()).GetIniPath()));
}

TEST_F(CleanIniStore, ReadsItemValuesFromTheSnapshotOfTheLastLoad) {
  EXPECT_EQ(store.GetString(L"item", L"time"), std::nullopt);
  EXPECT_FALSE(store.LoadIni());
  store.WriteString(L"项目", L"time", L"1");
  ASSERT_TRUE(store.LoadIni());
  store.WriteString(L"项目", L"time", L"2");
  EXPECT_EQ(store.GetString(L"项目", L"time"), L"1");
  ASSERT_TRUE(store.LoadIni());
  EXPECT_EQ(store.GetString(L"项目", L"time"), L"2");
}

// Pins a mend: a profile path that holds "\themes\" still gets its folder.
TEST_F(CleanIniStore, CreatesItsFoldersAnywhereAndReportsWhenItCannot) {
  EXPECT_TRUE(CCleanIniStore(appData.Path(L"themes\\user")).SetLastCleanSize(1));
  EXPECT_FALSE(CCleanIniStore(appData.Write(L"a-file", "")).SetLastCleanSize(1));
}

}  // namespace
}  // namespace tidex::test
