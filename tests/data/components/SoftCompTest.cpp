// The software component, its proxy and its records against the stand-in engine.
#include <gmock/gmock.h>

#include "core/env/SuitePaths.h"
#include "core/store/CleanIniStore.h"
#include "core/store/IniFile.h"
#include "data/components/SoftRecords.h"
#include "data/items/SoftProperties.h"
#include "kit/Gate.h"
#include "kit/Journal.h"
#include "sample/Programs.h"
#include "support/SampleState.h"
#include "support/TestEngine.h"
#include "win/Files.h"
#include "win/Registry.h"

namespace tidex::test {
namespace {

using enum SoftProperty;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SoftComp : public testing::Test {
 protected:
  SoftComp() {
    ResetToEmptySample("<component id='6' unit='5' installed='1'><category id='601' scannocfg='1'/></component>");
  }

  // A program that is checked without the user's doing.
  static void AddChecked(sample::Program program) {
    program.properties[DefaultCheck] = L"1";
    sample::AddProgram(program);
  }
  static bool IsOnDisk(const wchar_t* id) { return win::FolderExists(sample::ProgramFolder(id)); }
  static bool IsPakhubTold(const wchar_t* id) {
    return win::ReadRegistryText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Tessavar\\pakhub\\fd", id) == L"1";
  }
  // "+" marks a checked program, "~" a hidden one.
  static std::wstring Listing(const CTestEngine& engine) {
    std::wstring text;
    for (const auto& child : GetItemChildren(engine.Find(L"601"))) {
      text += child->GetCheck() ? L" +" : child->IsInstalled() ? L" " : L" ~";
      text += child->GetName();
    }
    return text;
  }

  const CIniFile m_records{GetCleanSoftIniPath()};
  const CIniFile m_log{GetCleanLogIniPath()};
};

// Pins a mend: a rebuild does not double the category's size.
TEST_F(SoftComp, ScanReportsListedProgramsThenRebuildsThemInClassOrder) {
  AddChecked({.id = L"a", .size = 100});
  sample::AddProgram({.id = L"b", .size = 50, .properties = {{Rogue, L"1"}, {Description, L"noisy"}}});
  sample::AddProgram({.id = L"ignored"});
  sample::AddProgram({.id = L"hidden", .properties = {{Listable, L"0"}}});
  sample::AddProgram({.id = L"record", .reportOnly = true});
  m_records.WriteString(L"ignoresoft", L"id", L";ignored;gone");
  const CTestEngine engine;

  for (int scan = 0; scan < 2; ++scan) {
    EXPECT_EQ(engine.Scan()->Trace(), L"+100 +101:601 +101:soft_a -101:soft_a +101:soft_b -101:soft_b -101:601 -100");
    EXPECT_EQ(Listing(engine), L" +b +a ~ignored");
    EXPECT_EQ(engine.Find(L"601")->GetSize(), 150);
  }
  EXPECT_TRUE(engine.Find(L"601")->GetCheck() && engine.Find(L"601")->IsPinned());
  EXPECT_STREQ(engine.Find(L"soft_b")->GetRiskDesc(), L"noisy");
  EXPECT_EQ(GetSoftClass(engine.Find(L"soft_ignored")), SoftClass::None);
  EXPECT_EQ(m_records.GetInt(L"laststatus", L"lastscanroguecount", -1), 1);
  EXPECT_EQ(m_records.GetInt(L"laststatus", L"lastscansuggcleansize", -1), 150);
  EXPECT_THAT(kit::Journal::Read(L"soft-report"), Contains(L"&un=hidden|record&su=b|a"));
  EXPECT_TRUE(win::FileExists(GetInstallPath(L"Tidex\\Wareprobefast.dll")));

  engine.Find(L"601")->SetCheck(TRUE, TRUE);
  EXPECT_EQ(Listing(engine), L" +b +a ~ignored") << "the category's box must not tick a kept program";
}

TEST_F(SoftComp, TheUsersRecordsOutrankTheEngine) {
  AddChecked({.id = L"kept"});
  AddChecked({.id = L"unticked"});
  AddChecked({.id = L"huge", .properties = {{SizeLimit, L"1023"}}});
  sample::AddProgram({.id = L"ticked"});
  sample::AddProgram({.id = L"back"});
  m_records.WriteString(L"ignoresoft", L"id", L"back");
  GetCleanIniStore().WriteString(L"soft_back", L"softignore", L"0");
  GetCleanIniStore().WriteString(L"soft_kept", L"softignore", L"1");
  GetCleanIniStore().WriteString(L"soft_unticked", L"ignore", L"1");
  GetCleanIniStore().WriteString(L"soft_ticked", L"ignore", L"0");
  const CTestEngine engine;
  engine.Scan();
  EXPECT_EQ(Listing(engine), L" unticked +ticked ~kept huge back");
}

TEST_F(SoftComp, RemovesCheckedProgramsAndLogsThem) {
  sample::AddProgram({.id = L"bad",
                      .name = L"坏程序",
                      .size = 70,
                      .properties = {{Rogue, L"1"}, {Url, L"http://bad.example/"}, {ReportRemoval, L"1"}},
                      .hasIcon = true});
  AddChecked({.id = L"old", .size = 30});
  sample::AddProgram({.id = L"stays"});
  GetCleanIniStore().WriteString(L"soft_old", L"ignore", L"0");
  const CTestEngine engine;
  const auto scanReports = engine.Scan();
  engine.CleanAll();

  EXPECT_FALSE(IsOnDisk(L"bad") || IsOnDisk(L"old"));
  EXPECT_TRUE(IsOnDisk(L"stays"));
  EXPECT_TRUE(scanReports->Trace().ends_with(L"-100 +201:soft_bad -201:soft_bad +201:soft_old -201:soft_old"));
  EXPECT_EQ(engine.Find(L"601")->GetCleanedSize(), 100);
  EXPECT_THAT(kit::Journal::Read(L"soft-report"), Contains(L"&cl=bad|old"));
  EXPECT_THAT(m_log.LoadSectionNames(), ElementsAre(L"bad", L"old"));
  EXPECT_EQ(m_log.GetString(L"bad", L"name"), L"坏程序");
  EXPECT_EQ(m_log.GetString(L"bad", L"url"), L"http://bad.example/");
  EXPECT_EQ(m_log.GetInt(L"bad", L"noinstall", 0) - m_log.GetInt(L"old", L"noinstall", 0), 1);
  EXPECT_TRUE(win::FileExists(GetSoftIconPath(L"bad")));
  EXPECT_EQ(GetSoftIconPath(L"..\\bad"), L"") << "pins a mend: an id is a plain file name";
  EXPECT_TRUE(IsPakhubTold(L"bad"));
  EXPECT_EQ(CIniFile(CleanIniPath()).GetString(L"soft_old", L"ignore"), L"");
}

// Pins a mend: a failed removal keeps its role and records and reports E_FAIL.
TEST_F(SoftComp, AFailedRemovalIsNoSuccessAndTwoOfThemHideTheProgram) {
  sample::Program program{
      .id = L"tough",
      .properties = {{Version, L"7"}, {ReportRemoval, L"1"}, {Kind, L"1"}, {HoldsRole, L"1"}, {Rogue, L"1"}},
      .removalFailure = 3};
  sample::AddProgram(program);
  GetCleanIniStore().WriteString(L"soft_tough", L"ignore", L"0");
  const CTestEngine engine;
  const auto reports = engine.Scan();
  engine.CleanAll();

  EXPECT_EQ(reports->ResultOf(L"soft_tough"), E_FAIL);
  EXPECT_EQ(engine.Find(L"601")->GetCleanedSize(), 0);
  EXPECT_EQ(m_records.GetString(L"cleanfail", L"tough"), L"1|7");
  EXPECT_THAT(m_log.LoadSectionNames(), IsEmpty());
  EXPECT_THAT(kit::Journal::Read(L"soft-role"), IsEmpty());
  EXPECT_FALSE(IsPakhubTold(L"tough"));
  EXPECT_EQ(CIniFile(CleanIniPath()).GetString(L"soft_tough", L"ignore"), L"0");

  engine.Scan();
  engine.CleanAll();
  engine.Scan();
  EXPECT_EQ(Listing(engine), L"");

  program.properties[Version] = L"8";
  sample::AddProgram(program);
  engine.Scan();
  EXPECT_EQ(Listing(engine), L" +tough");
  EXPECT_THAT(m_records.LoadCleanFailKeys(), IsEmpty());
}

TEST_F(SoftComp, ARemovedProgramsRoleIsHandedOn) {
  const auto add = [](const wchar_t* id, const wchar_t* kind, std::map<SoftProperty, std::wstring> properties) {
    properties[Kind] = kind;
    sample::AddProgram({.id = id, .properties = properties});
  };
  add(L"browser", L"1", {{HoldsRole, L"1"}});
  add(L"104694073", L"1", {});
  add(L"p1-holder", L"3", {{HoldsRole, L"1"}, {MayTakeRole, L"1"}});
  add(L"p2-going", L"3", {{MayTakeRole, L"1"}});
  add(L"p3-rogue", L"3", {{MayTakeRole, L"1"}, {Rogue, L"1"}});
  add(L"p4-unfit", L"3", {});
  add(L"p5-heir", L"3", {{MayTakeRole, L"1"}});
  add(L"lonely", L"4", {{HoldsRole, L"1"}});
  const CTestEngine engine;
  engine.Scan();
  std::vector<IItem*> chosen;
  for (const wchar_t* id : {L"soft_browser", L"soft_p1-holder", L"soft_p2-going", L"soft_lonely"}) {
    chosen.push_back(engine.Find(id));
    chosen.back()->SetCheck(TRUE, FALSE);
  }
  engine.CleanSelection(chosen);

  EXPECT_THAT(kit::Journal::Read(L"soft-role"), ElementsAre(L"100923 1", L"104694073 1", L"p5-heir 3", L"sys_def 4"));
  EXPECT_THAT(kit::Journal::Read(L"soft-report"), Contains(L"&sdb=100923"));
  EXPECT_TRUE(IsOnDisk(L"p3-rogue")) << "checked, but not in the selection";
}

// Pins a mend: the flag is set before the command, and a refused run is not awaited but answered with the refusal.
TEST_F(SoftComp, NeverWaitsForARunThatIsOverOrNeverBegan) {
  AddChecked({.id = L"a"});
  AddChecked({.id = L"b", .breaksRun = true});
  sample::SetSoftEngineBehaviour({.endsBeforeReturning = true});
  const CTestEngine engine;
  engine.Scan();

  sample::SetSoftEngineBehaviour({.refusesCommands = true});
  EXPECT_EQ(engine.CleanAll()->ResultOf(L"601"), E_ACCESSDENIED);

  sample::SetSoftEngineBehaviour({.endsBeforeReturning = true});
  engine.CleanSelection({engine.Find(L"soft_a")});
  EXPECT_FALSE(IsOnDisk(L"a"));

  sample::SetSoftEngineBehaviour({});
  engine.CleanSelection({engine.Find(L"soft_b")});
  EXPECT_THAT(kit::Journal::Read(L"soft-sub-entry"), ElementsAre(L"b release 1", L"b finish"));

  sample::SetSoftEngineBehaviour({.failsScans = true});
  engine.Scan();
  EXPECT_EQ(m_records.GetInt(L"laststatus", L"lastscantime", -1), 0);
}

TEST_F(SoftComp, AStopEndsTheScanAndItemsOutliveTheirEngine) {
  sample::AddProgram({.id = L"a", .properties = {{NeedsReboot, L"1"}}});
  sample::AddProgram({.id = L"slow", .scanGate = L"soft"});
  const kit::CGate gate(L"soft");
  ComPtr<IItem> item;
  {
    const CTestEngine engine;
    engine->Command(EngineCommand::SetMode, reinterpret_cast<UINT_PTR>(L"examine"), 0, 0, 0);
    const auto recorder = win::MakeCom<CReportRecorder>();
    ASSERT_TRUE(engine->Scan(TRUE, recorder.Get()));
    ASSERT_TRUE(gate.WaitUntilReached());
    engine->Stop();
    ASSERT_TRUE(recorder->WaitForEnd());
    EXPECT_EQ(Listing(engine), L" a");
    item = engine.Find(L"soft_a");
  }
  ASSERT_TRUE(GetModuleHandleW(L"Wareprobechk.dll"));
  EXPECT_TRUE(item->NeedsReboot());
  item.Reset();
  EXPECT_FALSE(GetModuleHandleW(L"Wareprobechk.dll"));
}

}  // namespace
}  // namespace tidex::test
