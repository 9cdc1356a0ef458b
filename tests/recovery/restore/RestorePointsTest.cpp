#include <gmock/gmock.h>

#include <suite/Markwipe.h>

#include "kit/Journal.h"
#include "recovery/restore/RestorePoints.h"
#include "recovery/restore/RestoreTestSupport.h"
#include "support/MessagePump.h"
#include "win/Files.h"

namespace tidex::test {
namespace {

using testing::ElementsAre;
using enum RestorePointGroup;

SYSTEMTIME At(WORD year, WORD month, WORD day, WORD hour = 12, WORD minute = 0) {
  return {.wYear = year, .wMonth = month, .wDay = day, .wHour = hour, .wMinute = minute};
}

// Pins a mend: a backup is grouped by calendar days, so one dated ahead is not yesterday.
TEST(RestorePoints, AreGroupedByCalendarDays) {
  struct Case {
    SYSTEMTIME created;
    SYSTEMTIME now;
    RestorePointGroup group;
  };
  const Case cases[] = {
      {At(2026, 3, 10, 0, 1), At(2026, 3, 10, 23, 59), Today},
      {At(2026, 3, 9, 23, 30), At(2026, 3, 10, 0, 10), Yesterday},  // less than an hour ago
      {At(2025, 12, 31), At(2026, 1, 1), Yesterday},
      {At(2024, 2, 28), At(2024, 3, 1), DayBeforeYesterday},  // across a leap day
      {At(2026, 3, 1), At(2026, 3, 10), Earlier},   // a week and two days: the same weekday difference as two days
      {At(2026, 3, 16), At(2026, 3, 10), Earlier},  // six days ahead
      {At(2026, 3, 11), At(2026, 3, 10), Earlier},
      {At(0, 0, 0), At(2026, 3, 10), Earlier},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(GroupByCalendarDay(test.created, test.now), test.group)
        << test.created.wYear << "-" << test.created.wMonth << "-" << test.created.wDay;
  }
}

// Pins a mend: an undated backup goes last, so that the order stays a strict one.
TEST(RestorePoints, ListNewestFirstAndUndatedLast) {
  const std::wstring folder = ClearRegistryBackups();
  const std::wstring older = WriteRegistryBackup(L"older.reg", L"a", 0);
  FILETIME earlier{};
  {
    // Wine may keep a file's creation time from being set: then both read as now, and the undated case still holds.
    const HANDLE file = CreateFileW(older.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    GetSystemTimeAsFileTime(&earlier);
    reinterpret_cast<ULARGE_INTEGER&>(earlier).QuadPart -= 3 * 864'000'000'000ull;
    SetFileTime(file, &earlier, nullptr, nullptr);
    CloseHandle(file);
  }
  const std::wstring newer = WriteRegistryBackup(L"newer.reg", L"bb", 0);
  win::CreateFolders(folder + L"folder.reg");
  WriteRegistryBackup(L"notes.txt", L"c", 0);
  // Pins a mend too: the short name of this one matches "*.reg".
  WriteRegistryBackup(L"notes.register", L"d", 0);

  const auto records = ListRestorePoints(folder);
  ASSERT_EQ(records.size(), 2u) << "a folder and other files are passed over";
  EXPECT_EQ(records[0]->path, newer);
  EXPECT_EQ(records[0]->size, 4u);
  EXPECT_EQ(records[0]->group, Today);

  RestorePointRecord undated{.path = folder + L"gone.reg"};
  SYSTEMTIME now{};
  GetLocalTime(&now);
  EXPECT_FALSE(ReadBackupTime(undated, now));
  EXPECT_EQ(undated.group, Earlier);
  EXPECT_EQ(undated.year, 0);
  EXPECT_TRUE(CompareRestorePointsByTime(*records[1], undated));
  EXPECT_FALSE(CompareRestorePointsByTime(undated, *records[1]));
  EXPECT_FALSE(CompareRestorePointsByTime(undated, undated));
}

// Pins a mend: a failure leaves no earlier script behind.
TEST(RestorePoints, ScriptIsWrittenAfreshOrNotAtAll) {
  ClearRegistryBackups();
  const std::wstring backup = GetRegistryBackupFolder() + L"seed.reg";
  ASSERT_TRUE(win::WriteWholeFile(backup, "\x42\x26\xEE"));
  const std::wstring script = GetRestoreScriptPath();
  ASSERT_TRUE(win::CreateFolders(win::ParentPath(script)) && win::WriteWholeFile(script, "older"));
  SetFileAttributesW(script.c_str(), FILE_ATTRIBUTE_READONLY);

  ASSERT_TRUE(WriteRestoreScript(backup, script, 0x10));
  EXPECT_EQ(win::ReadWholeFile(script), "REG");

  // An earlier script must never be imported in place of the one asked for.
  const std::wstring empty = GetRegistryBackupFolder() + L"empty.reg";
  ASSERT_TRUE(win::WriteWholeFile(empty, ""));
  for (const std::wstring& unreadable : {GetRegistryBackupFolder() + L"missing.reg", empty}) {
    ASSERT_TRUE(win::WriteWholeFile(script, "older"));
    EXPECT_FALSE(WriteRestoreScript(unreadable, script, 0x10));
    EXPECT_FALSE(win::PathExists(script)) << unreadable;
  }
}

// Pins a mend: the editor starts only after the whole backup was read and written.
TEST(RestorePoints, EditorGetsTheQuotedScriptOnlyWhenItWasWritten) {
  const CStandInRegistryEditor editor;
  ClearRegistryBackups();
  EXPECT_FALSE(ViewRegistryBackup(GetRegistryBackupFolder() + L"missing.reg"));
  EXPECT_TRUE(ViewRegistryBackup(
      WriteRegistryBackup(L"one.reg", L"\uFEFFWindows Registry Editor", markwipe::kRegistryBackupSeed)));

  EXPECT_THAT(editor.WaitForStarts(), ElementsAre(L"regedit.exe \"" + GetRestoreScriptPath() + L'"'));
  const std::string written = win::ReadWholeFile(GetRestoreScriptPath()).value_or("");
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(written.data()), written.size() / 2),
            L"\uFEFFWindows Registry Editor");

  SetEnvironmentVariableW(L"SystemRoot", L"C:\\nowhere");
  EXPECT_FALSE(ViewRegistryBackup(WriteRegistryBackup(L"two.reg", L"x", markwipe::kRegistryBackupSeed)))
      << "an editor that does not start";
}

}  // namespace
}  // namespace tidex::test
