/*
 * Checks how the code works with the modules and programs installed beside it: the tool module,
 * Explorer, the common services, the software manager and the language module. The tests set what
 * those modules answer through kit::StandInOptions, call the code, then read from kit::Journal
 * what was really started or opened. The fixture clears the journal before each test and the
 * options after it. ElementsAre compares the whole list, so a call that should have done nothing
 * shows up as an extra entry.
 */
#include <gmock/gmock.h>

#include "core/env/Localisation.h"
#include "core/env/ModuleEnv.h"
#include "core/env/Pakhub.h"
#include "core/env/ShellOpeners.h"
#include "core/env/SuitePaths.h"
#include "kit/Journal.h"
#include "kit/StandInOptions.h"
#include "support/MessagePump.h"
#include "support/ScratchFolder.h"
#include "win/Files.h"
#include "win/Registry.h"
#include "win/ScopeExit.h"

namespace tidex::test {
namespace {

using testing::ElementsAre;
using namespace std::literals;

// Takes a file or folder of the install root away for a scope.
class CScopedAbsence {
 public:
  // Renames the entry to the same name with .away added, and the destructor renames it back, also
  // when an ASSERT leaves the test early. A failed rename is reported, since the test would then
  // run with the entry still in place.
  explicit CScopedAbsence(const wchar_t* name) : m_path(GetInstallPath(name)) {
    EXPECT_TRUE(MoveFileW(m_path.c_str(), (m_path + L".away").c_str()));
  }
  ~CScopedAbsence() { MoveFileW((m_path + L".away").c_str(), m_path.c_str()); }

 private:
  std::wstring m_path;
};

struct Siblings : testing::Test {
  Siblings() {
    kit::Journal::Clear();
    // The shared holder loads its module once, so it must do so while the options are still at
    // their defaults.
    GetToolbelt();  // before a test changes what the module answers
  }
  ~Siblings() override { kit::StandInOptions::Clear(); }

  // A module of its own, whatever else the process has loaded.
  std::wstring CopyOf(const wchar_t* module) {
    // A copy under another name, such as Copy-Toolbelt.dll, loads as a separate module. Its
    // reference count is then moved only by the test, and GetModuleHandleW tells whether it is
    // loaded.
    const std::wstring copy = GetInstallPath(L"Copy-"s + module);
    CopyFileW(GetInstallPath(module).c_str(), copy.c_str(), FALSE);
    return copy;
  }
};

TEST_F(Siblings, HolderKeepsAReferenceOfItsOwn) {
  const std::wstring path = CopyOf(L"Toolbelt.dll");
  win::UniqueModule hostsReference(LoadLibraryW(path.c_str()));
  // The temporary holder is gone at the end of this statement. The module must still be loaded
  // then, which shows that the holder released no reference but its own; after the reset it must
  // be gone, which shows that the holder kept none.
  EXPECT_TRUE(CToolbelt().EnsureLoaded(path));
  EXPECT_TRUE(GetModuleHandleW(path.c_str()));
  hostsReference.reset();
  EXPECT_FALSE(GetModuleHandleW(path.c_str()));
}

TEST_F(Siblings, HolderRemembersAFailedLoad) {
  const std::wstring path = CopyOf(L"Toolbelt.dll");
  kit::StandInOptions::Set(L"Toolbelt", L"InitResult", L"1");
  CToolbelt toolbelt;
  EXPECT_FALSE(toolbelt.EnsureLoaded(path));
  EXPECT_FALSE(GetModuleHandleW(path.c_str()));
  kit::StandInOptions::Clear();
  // The option that made the load fail is cleared, but the same holder must still refuse: it tries
  // only once.
  EXPECT_FALSE(toolbelt.EnsureLoaded(path));
  EXPECT_FALSE(OpenThroughToolbelt(toolbelt, L"http://a.example/"));

  EXPECT_FALSE(CToolbelt().EnsureLoaded(GetInstallPath(L"Kadrix.dll"))) << "it has neither export";
  EXPECT_FALSE(CToolbelt().EnsureLoaded(GetInstallPath(L"Absent.dll")));
}

// Pins a mend: a null entry of the tool module counts as absent.
TEST_F(Siblings, OpenersCallOnlyEntriesThatArePresent) {
  CToolbelt withoutInitLibs;
  ASSERT_TRUE(withoutInitLibs.EnsureLoaded(GetInstallPath(L"Setbook.dll")));
  EXPECT_FALSE(OpenThroughToolbelt(withoutInitLibs, L"http://null.example/"));
  RunExplorer(withoutInitLibs, L"null");

  // The option has to be set before the copy is loaded. With five entries the module cannot open
  // an address but can still start Explorer, so "older" is in the journal and older.example is
  // not.
  kit::StandInOptions::Set(L"Toolbelt", L"EntryCount", L"5");
  CToolbelt older;
  ASSERT_TRUE(older.EnsureLoaded(CopyOf(L"Toolbelt.dll")));
  EXPECT_FALSE(OpenThroughToolbelt(older, L"http://older.example/"));
  RunExplorer(older, L"older");

  EXPECT_FALSE(OpenUrlThroughToolbelt(L""));
  EXPECT_TRUE(OpenUrlThroughToolbelt(L"http://a.example/"));
  EXPECT_THAT(kit::Journal::Read(L"open-url"), ElementsAre(L"http://a.example/"));
  EXPECT_THAT(kit::Journal::Read(L"start-program"), ElementsAre(L"explorer.exe older"));
}

// Pins a mend: a file is selected, never run, and a path with a quote opens nothing.
TEST_F(Siblings, ExplorerOpensFoldersButOnlySelectsFiles) {
  const CScratchFolder folder;
  const std::wstring program = folder.Write(L"setup.exe", "MZ");
  EXPECT_TRUE(OpenPathInExplorer(folder.Path()));
  EXPECT_TRUE(OpenPathInExplorer(program));
  EXPECT_FALSE(OpenPathInExplorer(folder.Path(L"Target.LNK")));
  // The quote would end the quoted path early and let the rest pass as a further argument.
  EXPECT_FALSE(OpenPathInExplorer(L"x\" \"" + program));
  EXPECT_THAT(kit::Journal::Read(L"start-program"),
              ElementsAre(L"explorer.exe \"" + folder.Path() + L'"', L"explorer.exe /select,\"" + program + L'"'));
}

TEST_F(Siblings, RestartGoesToTheCommonServices) {
  EXPECT_TRUE(GetModuleEnv().RestartComputer());
  EXPECT_EQ(kit::Journal::Read(L"restart").size(), 1u);
}

TEST_F(Siblings, SoftwareManagerIsFoundThroughTheRegisteredProgram) {
  constexpr wchar_t kKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\tessavar.exe";
  // With the folder gone from the install root, only the registered program can lead to the
  // software manager.
  const CScopedAbsence absence(L"Pakhub");
  EXPECT_EQ(GetPakhubFolder(), std::nullopt);
  EXPECT_FALSE(RunPakhubDownload(L"100"));

  const CScratchFolder suite;
  suite.Write(L"Pakhub\\Pakhub.exe", "");
  SetEnvironmentVariableW(L"OTHER_SUITE", suite.Path().c_str());
  // The value holds an environment variable, so it must be expanded before the program's folder is
  // taken and Pakhub added to it.
  win::WriteRegistryText(HKEY_LOCAL_MACHINE, kKey, L"", L"%OTHER_SUITE%\\tessavar.exe");
  EXPECT_EQ(GetPakhubFolder(), suite.Path(L"Pakhub"));
  // The key is machine-wide and would otherwise be found by later tests.
  RegDeleteKeyW(HKEY_LOCAL_MACHINE, kKey);
}

// Pins a mend: an id that could add switches starts nothing.
TEST_F(Siblings, SoftwareManagerGetsNoIdThatCouldAddArguments) {
  // U+3000 is the ideographic space, which counts as white space although it is not ASCII. The
  // escape takes exactly four digits, so the 2 after it is a character of the id.
  for (const wchar_t* id : {L"1 2", L"1\t2", L"1\u30002", L"1\"", L"1/RUN=x"})
    EXPECT_FALSE(RunPakhubDownload(id)) << id;
  ASSERT_TRUE(RunPakhubDownload(L"10042"));
  // The start may be recorded only after the call has returned, so messages are pumped until it
  // appears.
  ASSERT_TRUE(PumpUntil([] { return !kit::Journal::Read(L"start-program").empty(); }));
  EXPECT_THAT(kit::Journal::Read(L"start-program"), ElementsAre(L"Pakhub.exe /DOWNLOADSOFT=10042"));
}

// The answer is kept for the process, so this one test walks through all its stages.
TEST_F(Siblings, LanguageIsAskedForUntilTheModuleAnswers) {
  const win::ScopedValue<std::wstring> code(g_strLangCode, L"chs");
  const win::ScopeExit restoreResources([] { win::SetResourceModule(nullptr); });
  // Set before the module is taken away, so that the empty answer below can only come from its
  // absence. That failure must not be remembered, or the later call would not find cht.
  kit::StandInOptions::Set(L"Polyglot", L"Language", L"cht");
  {
    const CScopedAbsence absence(L"Polyglot.dll");
    EXPECT_EQ(GetLanguageFolder(), L"");
    EXPECT_EQ(g_strLangCode, L"chs");
  }

  // The resource file is looked for under the running program's own file name in the language
  // folder. Any loadable DLL will do as its content.
  const std::wstring resources = GetInstallPath(L"i18n\\cht\\" + win::FileNameOf(win::GetModulePath(nullptr)));
  win::CreateFolders(win::ParentPath(resources));
  ASSERT_TRUE(CopyFileW(GetInstallPath(L"Kadrix.dll").c_str(), resources.c_str(), FALSE));
  CopyFileW(GetInstallPath(L"Smallpane.dll").c_str(), GetHostPath(L"Smallpane.dll").c_str(), FALSE);
  EXPECT_EQ(GetLanguageFolder(), GetThisModuleFolder() + L"\\..\\i18n\\cht");
  EXPECT_EQ(g_strLangCode, L"cht");
  EXPECT_NE(win::ResourceModule(), win::CurrentModule());

  // A changed answer no longer matters: the folder stays cht, and the resource module is set only
  // once.
  kit::StandInOptions::Set(L"Polyglot", L"Language", L"en");
  EXPECT_THAT(GetLanguageFolder(), testing::EndsWith(L"cht"));
  EXPECT_EQ(kit::Journal::Read(L"resource-module").size(), 1u);
}

}  // namespace
}  // namespace tidex::test
