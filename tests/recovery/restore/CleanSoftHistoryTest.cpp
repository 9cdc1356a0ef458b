#include <gmock/gmock.h>

#include "core/env/SuitePaths.h"
#include "core/store/IniFile.h"
#include "kit/Journal.h"
#include "recovery/restore/CleanSoftHistoryUIPage.h"
#include "recovery/restore/RestoreTestSupport.h"
#include "support/MessagePump.h"
#include "support/ThemeEnvironment.h"
#include "support/WindowDriver.h"
#include "win/Files.h"
#include "win/Handles.h"

namespace tidex::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Id = CCleanSoftHistoryUIPage::Id;

struct Section {
  std::wstring id;
  std::wstring name;
  std::wstring cleanDate;
  bool noInstall = false;
};

void WriteCleanLog(std::initializer_list<Section> sections) {
  const CIniFile log(ClearCleanLog());
  for (const Section& section : sections) {
    log.WriteString(section.id, L"name", section.name);
    if (!section.cleanDate.empty()) log.WriteString(section.id, L"cleandate", section.cleanDate);
    if (section.noInstall) log.WriteString(section.id, L"noinstall", L"1");
  }
}

std::vector<std::wstring> Ids(const std::vector<std::unique_ptr<SoftHistoryRecord>>& records) {
  std::vector<std::wstring> ids;
  for (const auto& record : records) ids.push_back(record->id);
  return ids;
}

TEST(SoftHistory, ListsTheNewestRemovalFirst) {
  WriteCleanLog({{L"a", L"A", L"900"}, {L"b", L"B", L"3000"}, {L"undated", L"U"}, {L"c", L"C", L"2000x"}});
  auto records = LoadSoftHistory(CIniFile(GetCleanLogIniPath()));
  EXPECT_THAT(Ids(records), ElementsAre(L"a", L"b", L"undated", L"c"));
  EXPECT_EQ(records[1]->name, L"B");
  EXPECT_EQ(records[2]->cleanDate, L"");
  std::ranges::sort(records, [](const auto& a, const auto& b) { return CompareSoftHistoryByDate(*a, *b); });
  EXPECT_THAT(Ids(records), ElementsAre(L"b", L"c", L"a", L"undated"));

  for (const auto& [text, number] : {std::pair<const wchar_t*, int64_t>{L"", 0},
                                     {L"x1", 0},
                                     {L"+7", 7},
                                     {L"-3", -3},
                                     {L" 12", 12},
                                     {L"9999999999", 9999999999}}) {
    EXPECT_EQ(ParseCleanDate(text), number) << text;
  }
}

// Pins a mend: an id that is not plain starts nothing and gets the default icon.
TEST(SoftHistory, LinksGoToTheSoftwareManagerOrTheWebSearchAndNeverAddArguments) {
  kit::Journal::Clear();
  struct Case {
    const wchar_t* id;
    bool opens;
  };
  const Case cases[] = {{L"100991234", true}, {L"10099123", true}, {L"1009912345", true}, {L"200991234", true},
                        {L"1 /x", false},     {L"1\"x", false},    {L"a\\..\\b", false},  {L"", false}};
  for (const Case& test : cases) {
    EXPECT_EQ(OpenSoftSource({.id = test.id, .name = L"ab"}), test.opens) << test.id;
  }
  EXPECT_THAT(kit::Journal::Read(L"open-url"),
              ElementsAre(L"http://search.tessavar.example/s?ie=utf-8&src=Seekra_home&q=%61%62"));
  ASSERT_TRUE(PumpUntil([] { return kit::Journal::Read(L"start-program").size() == 3; }));
  EXPECT_THAT(
      kit::Journal::Read(L"start-program"),
      testing::UnorderedElementsAre(L"Pakhub.exe /DOWNLOADSOFT=10099123", L"Pakhub.exe /DOWNLOADSOFT=1009912345",
                                    L"Pakhub.exe /DOWNLOADSOFT=200991234"));
  EXPECT_EQ(GetHistoryIconPath(L"a/b"), L"");
}

class CSoftHistoryPageTest : public CRecoveryListPageTest<CCleanSoftHistoryUIPage> {
 protected:
  static std::vector<std::wstring> Sections() { return CIniFile(GetCleanLogIniPath()).LoadSectionNames(); }
};

TEST_F(CSoftHistoryPageTest, ShowsEachProgramWithItsDateAndLink) {
  WriteCleanLog({{L"old", L"旧的播放器", L"0"},
                 {L"new", L"新的浏览器工具条", L"1767225600"},
                 {L"kept", L"不能再装的软件", L"100", true}});
  Open(3);
  FILETIME epoch{};
  SYSTEMTIME local{};
  FILETIME since1970 = {.dwLowDateTime = 0xD53E8000, .dwHighDateTime = 0x019DB1DE};  // 1970-01-01 in file time
  FileTimeToLocalFileTime(&since1970, &epoch);
  FileTimeToSystemTime(&epoch, &local);

  const auto names = m_driver.FindAll(Id::RowName);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(CWindowDriver::TextOf(names[0].Get()), L"新的浏览器工具条");
  EXPECT_EQ(CWindowDriver::TextOf(names[2].Get()), L"旧的播放器");
  EXPECT_EQ(CWindowDriver::TextOf(m_driver.FindAll(Id::RowDate)[2].Get()), std::to_wstring(local.wYear) + L"年" +
                                                                               std::to_wstring(local.wMonth) + L"月" +
                                                                               std::to_wstring(local.wDay) + L"日");
  EXPECT_EQ(m_driver.FindAll(Id::RowLink).size(), 2u) << "a program that cannot come back has no link";
  EXPECT_EQ(m_driver.FindAll(Id::RowIcon).size(), 3u) << "none has an icon file";
  EXPECT_FALSE(m_driver.IsEnabled(Id::Delete));
  m_driver.Screenshot(L"uninstall-history");

  kit::Journal::Clear();
  m_driver.Click(m_driver.FindAll(Id::RowLink)[0].Get());
  ASSERT_TRUE(PumpUntil([] { return !kit::Journal::Read(L"start-program").empty(); }));
  EXPECT_THAT(kit::Journal::Read(L"start-program"), ElementsAre(L"Pakhub.exe /DOWNLOADSOFT=new"));
}

TEST_F(CSoftHistoryPageTest, DeletesTheCheckedSectionsWithoutAsking) {
  WriteCleanLog({{L"a", L"A", L"2"}, {L"b", L"B", L"1"}});
  Open(2);
  m_driver.Click(Box(0).Get());
  EXPECT_TRUE(m_driver.IsEnabled(Id::Delete));
  EXPECT_EQ(SelectAll(), BoxState::Partly);

  m_driver.Click(Id::Delete);
  EXPECT_EQ(m_page->RowCount(), 1u);
  EXPECT_THAT(Sections(), ElementsAre(L"b"));
  EXPECT_FALSE(m_driver.IsEnabled(Id::Delete));
  EXPECT_EQ(SelectAll(), BoxState::Unchecked);

  m_driver.Click(Id::SelectAll);
  EXPECT_TRUE(Box(0).IsChecked());
  EXPECT_TRUE(m_driver.IsEnabled(Id::Delete));
  m_driver.Click(Id::Delete);
  EXPECT_EQ(m_page->RowCount(), 0u);
  EXPECT_THAT(Sections(), IsEmpty());
  EXPECT_FALSE(m_driver.IsEnabled(Id::SelectAll));
  EXPECT_FALSE(m_driver.IsEnabled(Id::Delete));
}

// Pins mends: a failed delete keeps its row, and the buttons follow the rows that stay checked.
TEST_F(CSoftHistoryPageTest, ASectionThatStaysInTheLogKeepsItsCheckedRowAndTheDeleteButton) {
  WriteCleanLog({{L"a", L"A", L"2"}, {L"b", L"B", L"1"}});
  Open(2);
  m_driver.Click(Id::SelectAll);
  {
    const win::UniqueHandle held(
        CreateFileW(GetCleanLogIniPath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    m_driver.Click(Id::Delete);
  }
  EXPECT_EQ(m_page->RowCount(), 2u);
  EXPECT_TRUE(Box(0).IsChecked() && Box(1).IsChecked());
  EXPECT_EQ(SelectAll(), BoxState::Checked);
  EXPECT_TRUE(m_driver.IsEnabled(Id::SelectAll));
  ASSERT_TRUE(m_driver.IsEnabled(Id::Delete)) << "the user can try again";

  m_driver.Click(Id::Delete);
  EXPECT_EQ(m_page->RowCount(), 0u);
  EXPECT_THAT(Sections(), IsEmpty());
  EXPECT_FALSE(m_driver.IsEnabled(Id::Delete));
}

TEST_F(CSoftHistoryPageTest, SelectAllGivesItsStateToEveryRow) {
  WriteCleanLog({{L"a", L"A", L"2"}, {L"b", L"B", L"1"}});
  Open(2);
  m_driver.Click(Id::SelectAll);
  EXPECT_TRUE(Box(0).IsChecked() && Box(1).IsChecked());
  m_driver.Click(Id::SelectAll);
  EXPECT_FALSE(Box(0).IsChecked() || Box(1).IsChecked());
  EXPECT_FALSE(m_driver.IsEnabled(Id::Delete));
}

TEST_F(CSoftHistoryPageTest, AnEmptyLogGivesAnEmptyPage) {
  ClearCleanLog();
  // Before its first listing only the delete button is off.
  const CElement site(SharedHost().PageSite());
  ASSERT_TRUE(m_page->Create(site, site.Rect()));
  m_page->Root().Show();
  EXPECT_TRUE(m_driver.IsEnabled(Id::SelectAll));
  EXPECT_EQ(SelectAll(), BoxState::Unchecked);
  EXPECT_FALSE(m_driver.IsEnabled(Id::Delete));

  m_page->OnTabSelected();
  ASSERT_TRUE(m_driver.WaitUntil([this] { return !m_page->IsReloadPending(); }));
  EXPECT_EQ(m_page->RowCount(), 0u);
  EXPECT_FALSE(m_driver.IsEnabled(Id::SelectAll));
  EXPECT_FALSE(m_driver.IsEnabled(Id::Delete));
}

}  // namespace
}  // namespace tidex::test
