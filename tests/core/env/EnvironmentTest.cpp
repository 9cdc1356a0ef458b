/*
 * Checks the helpers that tell the code about its machine and installation: Windows version,
 * folders, path macros, file versions, registry, settings and temporary files. Expected values
 * come from a second source where the machine decides them, such as the kernel's shared page or
 * the Windows API, and are fixed where the input is. Files written by the tests mostly go to a
 * scratch folder of their own, while the registry and temporary file tests write to the current
 * user's key and the install root.
 */
#include <gmock/gmock.h>

#include "core/env/FileVersion.h"
#include "core/env/ModuleEnv.h"
#include "core/env/OSVersion.h"
#include "core/env/PathMacros.h"
#include "core/env/RegKeyReader.h"
#include "core/env/Settings.h"
#include "core/env/SuitePaths.h"
#include "core/env/SweeperTempFile.h"
#include "core/env/SystemQueries.h"
#include "core/env/TimeConversion.h"
#include "core/env/WowOsInfo.h"
#include "kit/SuitePaths.h"
#include "support/ScratchFolder.h"
#include "win/Files.h"
#include "win/Registry.h"

namespace tidex::test {
namespace {

using namespace std::literals;

// Windows' version as the kernel writes it into the data page that it shares with every process, a reading that the
// code under test does not make. kernel32.dll's version resource would not do: Wine's is fixed whatever it emulates.
std::pair<DWORD, DWORD> ReadSharedKernelVersion() {
  constexpr uintptr_t kSharedUserData = 0x7FFE0000;
  constexpr uintptr_t kNtMajorVersion = 0x26C;
  constexpr uintptr_t kNtMinorVersion = 0x270;
  // The page is mapped at the same address in every process, so address plus offset can be read
  // directly. Volatile keeps the compiler from dropping or merging the reads.
  const auto read = [](uintptr_t offset) { return *reinterpret_cast<const volatile ULONG*>(kSharedUserData + offset); };
  return {read(kNtMajorVersion), read(kNtMinorVersion)};
}

TEST(Environment, KnowsTheInstallRootAndTheTrueWindowsVersion) {
  // The size passed is that of the shorter structure, which ends before wProductType. The mark
  // 0xEE there must survive, or GetOSVersion has written past what the caller offered.
  OSVERSIONINFOEXW version{.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW), .wProductType = 0xEE};
  ASSERT_TRUE(GetOSVersion(version));
  EXPECT_EQ(version.wProductType, 0xEE) << "written beyond the caller's size";
  EXPECT_TRUE(IsVistaOrLater());

  CModuleEnv env;
  ASSERT_TRUE(env.Init());
  EXPECT_EQ(env.InstallRoot(), kit::SuiteRoot());
  const std::pair<DWORD, DWORD> kernelVersion = ReadSharedKernelVersion();
  EXPECT_EQ(std::pair(version.dwMajorVersion, version.dwMinorVersion), kernelVersion);
  // Pairs compare the major number first, so 10.0 counts as later than 6.2, and 6.1 does not.
  EXPECT_EQ(env.IsWindows8OrLater(), kernelVersion >= std::pair(DWORD{6}, DWORD{2}));
  // The view carries the null and the text after it, yet the conversion has to stop at the null.
  EXPECT_EQ(env.Utf8ToWide("\xE4\xB8\xAD\0rest"sv), L"中");
  EXPECT_EQ(env.Utf8ToWide(""), L"");
}

TEST(Environment, CreatesTheFoldersItNames) {
  EXPECT_THAT(GetCleanLogIniPath(), testing::EndsWith(L"\\Tessavar\\Clean\\CleanLog.ini"));
  EXPECT_TRUE(win::FolderExists(win::ParentPath(GetCleanLogIniPath())));
  EXPECT_TRUE(win::FolderExists(GetCommonAppDataDir()) && GetCommonAppDataDir().ends_with(L'\\'));
  // A file that does not exist is still accepted when a Themes folder is in its path. The next
  // path has the word in its file name only, and is refused.
  EXPECT_TRUE(IsThemePathOrExists(L"C:\\absent\\Themes\\a.xml"));
  EXPECT_FALSE(IsThemePathOrExists(L"C:\\absent\\themes.xml"));
}

TEST(Environment, SwitchesRedirectionOnlyUnderWow64) {
  void* oldValue = nullptr;
  // The old value must go back through RevertFsRedirection, because the switch holds for the whole
  // thread and would change which system folder its later file calls reach.
  const bool wasSwitched = CWowOsInfo::GetInstance()->DisableFsRedirection(&oldValue);
  EXPECT_EQ(wasSwitched, IsWow64());
  EXPECT_EQ(CWowOsInfo::GetInstance()->RevertFsRedirection(oldValue) != FALSE, wasSwitched);

  const CScratchFolder folder;
  EXPECT_EQ(GetFileSizeNoRedirect(folder.Write(L"five", "12345")), 5u);
  // Zero stands for a missing file too, so a caller cannot tell it from an empty one.
  EXPECT_EQ(GetFileSizeNoRedirect(folder.Path(L"missing")), 0u);
  EXPECT_FALSE(IsFixedHardDisk(L"Y:"));
}

TEST(PathMacros, ExpandsKnownMacrosOnceAndInAnyCase) {
  // A value may name another macro: APPDATA becomes %WINDIR%\A and then W:\A. TEMP names itself,
  // and that inner name has to stay as text, or the expansion would never end. Unknown names and a
  // lone percent sign are left as they are.
  const PathMacroTable macros = {{L"TEMP", L"T:\\%TEMP%"}, {L"APPDATA", L"%WINDIR%\\A"}, {L"WINDIR", L"W:"}};
  EXPECT_EQ(ExpandPathMacros(L"%temp%;%Temp%", macros), L"T:\\%TEMP%;T:\\%TEMP%");
  EXPECT_EQ(ExpandPathMacros(L"%APPDATA%\\%PUBLIC%\\100%", macros), L"W:\\A\\%PUBLIC%\\100%");
}

TEST(PathMacros, HoldsThisMachinesFoldersButNoEmptyOnes) {
  const PathMacroTable& macros = GetPathMacros();
  EXPECT_EQ(ExpandPathMacros(L"%appdata%"), GetAppDataDir());
  EXPECT_EQ(ExpandPathMacros(L"%systemroot%"), win::ExpandEnvironment(L"%SystemRoot%"));
  EXPECT_EQ(macros.at(L"LOCAL_APPDATA_LOW"), macros.at(L"PROFILE") + L"\\AppData\\LocalLow");
  EXPECT_FALSE(macros.contains(L"DRIVES"));
}

TEST(FileVersion, ReadsAndComparesVersions) {
  EXPECT_EQ(GetFileVersionText(L"C:\\absent.dll"), L"0.0.0.0");
  EXPECT_TRUE(CompareVersionText(GetFileVersionText(ExpandPathMacros(L"%SYSTEM%\\kernel32.dll")), L">", L"5"));
  // Parts compare as numbers, and absent ones count as zero, so 1.2 equals 1.2.0.0. Each part
  // keeps its low 16 bits: 65537 is 65536 + 1 and reads as 1. A first part of 32768 sets the sign
  // bit and sorts below 1, while in the third place it is still large. The operator <> is not
  // known, and gives false even for 1 and 2.
  const struct {
    const wchar_t *a, *op, *b;
    bool holds;
  } cases[] = {
      {L"9.0.0.1380", L">=", L"9.0.0.1380", true},
      {L"9.0.0.1379", L"<", L"9.0.0.1380", true},
      {L"10", L">", L"9.9.9.9", true},
      {L"1.2", L"!=", L"1.2.0.0", false},
      {L"1.65537", L"=", L"1.1", true},
      {L"32768", L"<=", L"1", true},
      {L"1.0.32768", L">", L"1.0.1", true},
      {L"1", L"<>", L"2", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CompareVersionText(c.a, c.op, c.b), c.holds) << c.a << c.op << c.b;
}

TEST(TimeConversion, ReadsFieldsAsLocalTime) {
  // The year is past January 2038, where a signed 32-bit count of seconds ends. The time is turned
  // into local time first, as FileTimeToTime64 reads its fields so; the result must be the UTC
  // second 2,209,086,245 in whatever time zone the test runs.
  const SYSTEMTIME utc{.wYear = 2040, .wMonth = 1, .wDay = 2, .wHour = 3, .wMinute = 4, .wSecond = 5};
  SYSTEMTIME local;
  FILETIME localFileTime;
  ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local) && SystemTimeToFileTime(&local, &localFileTime));
  EXPECT_EQ(FileTimeToTime64(localFileTime), 2'209'086'245);
  EXPECT_EQ(FileTimeToTime64({0, 0}), 0);
  // A file time with its top bit set cannot be converted to fields, and the failure is reported as
  // 0.
  EXPECT_EQ(FileTimeToTime64({MAXDWORD, MAXDWORD}), 0);
}

TEST(RegKeyReader, ReadsOnlyFromTheKeyOpenedLast) {
  EXPECT_EQ(RegRootFromName(L"hkey_local_machine"), HKEY_LOCAL_MACHINE);
  EXPECT_EQ(RegRootFromName(L"HKEY_USERS"), nullptr);
  // A thousand characters are well over MAX_PATH, so a reader with a buffer of that size would
  // fail here.
  const std::wstring value(1000, L'v');
  ASSERT_TRUE(win::WriteRegistryText(HKEY_CURRENT_USER, L"Software\\RegKeyReaderTest", L"Path", value));

  CRegKeyReader reader(RegRootFromName(L"hkcu"));
  ASSERT_TRUE(reader.Open(L"Software\\RegKeyReaderTest", KEY_READ));
  EXPECT_EQ(reader.QueryString(L"Path"), value);
  // A failed Open also gives up the key opened before. Otherwise the next query would return the
  // old key's value as if it came from the new one.
  EXPECT_FALSE(reader.Open(L"Software\\Absent", KEY_READ));
  EXPECT_EQ(reader.QueryString(L"Path"), L"");
}

// The login keys were once built into the code; now they too come from the shipped file alone.
TEST(Settings, HaveNoBuiltInValues) {
  const CScratchFolder folder;
  const CSettings unset(folder.Path(L"missing.ini"));
  EXPECT_EQ(unset.CloudQueryUrl() + unset.SigningKey() + unset.HomePageUrl() + unset.CookieDomain(L"a"), L"");
  EXPECT_EQ(unset.LoginModuleKey() + unset.LoginProductKey(), L"");
  EXPECT_EQ(GetSettings().LoginModuleKey(), L"k4q9w2e6");
  EXPECT_EQ(GetSettings().LoginProductKey(), L"r3tx7pe51");

  const CSettings set(folder.Write(L"set.ini",
                                   "[Addresses]\nCloudQuery=http://h/client/query2?\n[Cloud]\nSigningKey=00ff\n"
                                   "[CookieDomains]\nSoCookieX=x.example\n[Login]\nProductKey=own\n"));
  EXPECT_EQ(set.CloudQueryUrl(), L"http://h/client/query2?");
  EXPECT_EQ(set.SigningKey(), L"00ff");
  // The name is looked up without regard to case: the file has SoCookieX.
  EXPECT_EQ(set.CookieDomain(L"socookieX"), L"x.example");
  EXPECT_EQ(set.LoginProductKey(), L"own");
}

TEST(SweeperTempFile, IsGoneUnlessItWasMoved) {
  // The temporary files are created in this folder, so it has to exist before the first of them.
  win::CreateFolders(GetInstallPath(L"Sweeper"));
  const CScratchFolder folder;
  const std::wstring target = folder.Write(L"target", "old");
  {
    // Three endings are covered: never moved, a move that fails because the target's folder is
    // absent, and a move that replaces an existing file. The block ends before the checks so that
    // the destructors have run and the handles are closed.
    CSweeperTempFile dropped, stranded, moved;
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(moved.Handle(), "new", 3, &written, nullptr));
    EXPECT_FALSE(stranded.MoveTo(folder.Path(L"absent\\target")));
    EXPECT_TRUE(moved.MoveTo(target));
  }
  EXPECT_EQ(win::ReadWholeFile(target), "new");
  EXPECT_TRUE(win::FindFiles(GetInstallPath(L"Sweeper\\TFR*")).empty());
}

}  // namespace
}  // namespace tidex::test
