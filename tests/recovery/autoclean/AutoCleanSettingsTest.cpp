#include "recovery/autoclean/AutoCleanSettings.h"

#include <ctime>
#include <optional>

#include "recovery/autoclean/StoredSettings.h"
#include "win/Files.h"

namespace tidex {
namespace {

using test::IniValue;
using test::kMonitorEntry;
using test::StoredStartType;

void SetIniValue(const wchar_t* key, const wchar_t* value) {
  ASSERT_TRUE(win::CreateFolders(win::ParentPath(GetAutoCleanIniPath())));
  ASSERT_TRUE(WritePrivateProfileStringW(L"clean", key, value, GetAutoCleanIniPath().c_str()));
}

class CAutoCleanSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Without its folder too where it can, which the first write must make.
    DeleteFileW(GetAutoCleanIniPath().c_str());
    RemoveDirectoryW(win::ParentPath(GetAutoCleanIniPath()).c_str());
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kMonitorEntry);
  }
};

TEST_F(CAutoCleanSettingsTest, ValuesOutOfRangeReadAsTheirDefaults) {
  using enum AutoCleanFrequency;
  using enum AutoCleanType;
  const struct {
    std::vector<std::pair<const wchar_t*, const wchar_t*>> ini;
    AutoCleanSettings read;
  } cases[] = {
      {{}, {false, Unscheduled, Daily, 12, true, false, false}},
      {{{L"autocleanon", L"TRUE"}, {L"autocleantype", L"2"}, {L"autofrequency", L"7"}, {L"autocleanhour", L"24"}},
       {true, Unscheduled, Daily, 12, true, false, false}},
      {{{L"autocleanon", L"1"}, {L"autocleantype", L""}, {L"autofrequency", L"-1"}, {L"autocleanhour", L"-1"}},
       {false, Unscheduled, Daily, 12, true, false, false}},
      // Numbers are read as far as they go, and text that is no number reads as 0, an empty one too.
      {{{L"autocleantype", L"1st"}, {L"autofrequency", L"2 days"}, {L"autocleanhour", L"x"}},
       {false, Scheduled, Weekly, 0, true, false, false}},
      {{{L"autocleanhour", L""}}, {false, Unscheduled, Daily, 0, true, false, false}},
      {{{L"autocleantype", L"1"},
        {L"autofrequency", L"2"},
        {L"autocleanhour", L"0"},
        {L"trashauto", L"false"},
        {L"traceauto", L"True"},
        {L"registerauto", L"true"}},
       {false, Scheduled, Weekly, 0, false, true, true}},
  };
  for (const auto& [ini, read] : cases) {
    SetUp();
    for (const auto& [key, value] : ini) SetIniValue(key, value);
    EXPECT_EQ(ReadAutoCleanSettings(), read) << testing::PrintToString(ini.size());
  }
}

// A switch reads as its default unless it holds the other value: trash is cleaned unless the file says "false".
TEST_F(CAutoCleanSettingsTest, ASwitchReadsAsItsDefaultUnlessItHoldsTheOtherValue) {
  const struct {
    const wchar_t* key;
    bool AutoCleanSettings::*setting;
    bool byDefault;
  } switches[] = {
      {L"autocleanon", &AutoCleanSettings::enabled, false},
      {L"trashauto", &AutoCleanSettings::cleanTrash, true},
      {L"traceauto", &AutoCleanSettings::cleanTraces, false},
      {L"registerauto", &AutoCleanSettings::cleanRegistry, false},
  };
  const struct {
    const wchar_t* stored;     // null: no such key
    std::optional<bool> read;  // none: the switch's default
  } values[] = {
      {nullptr, std::nullopt}, {L"", std::nullopt},    {L"true", true},          {L"TRUE", true},
      {L"false", false},       {L"False", false},      {L"1", std::nullopt},     {L"0", std::nullopt},
      {L"yes", std::nullopt},  {L"off", std::nullopt}, {L"truex", std::nullopt}, {L"fals", std::nullopt},
  };
  for (const auto& [key, setting, byDefault] : switches) {
    for (const auto& [stored, read] : values) {
      SetUp();
      if (stored) SetIniValue(key, stored);
      EXPECT_EQ(ReadAutoCleanSettings().*setting, read.value_or(byDefault))
          << testing::PrintToString(key) << " = " << testing::PrintToString(stored ? stored : L"(none)");
    }
  }
}

TEST_F(CAutoCleanSettingsTest, WritingStoresEveryValueAsItIsButNotTheSwitch) {
  WriteAutoCleanSettings({true, AutoCleanType::Scheduled, AutoCleanFrequency::EveryThreeDays, 30, false, true, true});
  const test::IniEntries stored{{L"autocleantype", L"1"},   {L"autofrequency", L"1"}, {L"autocleanhour", L"30"},
                                {L"trashauto", L"false"},   {L"traceauto", L"true"},  {L"registerauto", L"true"},
                                {L"autocleanon", L"(none)"}};
  EXPECT_EQ(test::IniValues(stored), stored);
}

TEST_F(CAutoCleanSettingsTest, TheSwitchGoesToTheMonitorsEntryAndTheIniFile) {
  bool enabled = false;
  SetAutoCleanEnabled(enabled, false);
  EXPECT_EQ(StoredStartType(), 0u);
  EXPECT_FALSE(win::PathExists(GetAutoCleanIniPath()));

  const int64_t before = _time64(nullptr);
  SetAutoCleanEnabled(enabled, true);
  EXPECT_TRUE(enabled);
  EXPECT_EQ(StoredStartType(), 1u);
  EXPECT_EQ(IniValue(L"autocleanon"), L"true");
  EXPECT_EQ(IniValue(L"autocleanfirston"), L"true");
  const int64_t trigger = std::stoll(IniValue(L"lastautocleandatebytrigger"));
  EXPECT_GE(trigger, before);
  EXPECT_LE(trigger, _time64(nullptr));

  wchar_t image[64] = {};
  DWORD size = sizeof(image);
  EXPECT_EQ(RegGetValueW(HKEY_LOCAL_MACHINE, kMonitorEntry, L"ImagePath", RRF_RT_REG_SZ, nullptr, image, &size), 0);
  EXPECT_STREQ(image, L"Wardel\\AutoCleanTrash.tpi");

  SetIniValue(L"lastautocleandatebytrigger", L"5");
  SetAutoCleanEnabled(enabled, false);
  EXPECT_FALSE(enabled);
  EXPECT_EQ(StoredStartType(), 2u);
  EXPECT_EQ(IniValue(L"autocleanon"), L"false");
  EXPECT_EQ(IniValue(L"autocleanfirston"), L"true");
  EXPECT_EQ(IniValue(L"lastautocleandatebytrigger"), L"5");
}

}  // namespace
}  // namespace tidex
