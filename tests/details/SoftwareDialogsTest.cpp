// The dialog of one program and that of the kept programs.
#include "DetailDialogTest.h"
#include "core/env/SuitePaths.h"
#include "core/ui/Dpi.h"
#include "details/kept/IgnoreSoftIds.h"
#include "details/kept/IgnoreSoftPanel.h"
#include "details/software/SoftDetailIds.h"
#include "kit/Gate.h"
#include "kit/Journal.h"
#include "sample/Programs.h"
#include "support/SampleState.h"
#include "win/Files.h"
#include "win/Registry.h"

namespace tidex::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr vistrel::ElementId kRestartNowButton = 1373;

constexpr char kRules[] = R"(<component id="6" unit="5" installed="1"><category id="601" scannocfg="1"/></component>)";

bool IsInstalled(const std::wstring& id) {
  return win::FolderExists(sample::ProgramFolder(id));
}

class CSoftDetailPanelTest : public CDetailDialogTest {
 protected:
  using Id = SoftDetailId;

  void OpenProgram(const sample::Program& program) {
    ResetToEmptySample(kRules);
    sample::AddProgram(program);
    Scan();
    Open(L"soft_" + program.id);
  }
};

TEST_F(CSoftDetailPanelTest, ShowsTheFactsAndLetsTheUserLocateAndKeepTheProgram) {
  using enum SoftProperty;
  sample::Program program{.id = L"p", .name = std::wstring(40, L'名'), .size = 3 << 20, .hasIcon = true};
  program.properties = {{Description, L"桌面壁纸工具"}, {BundleSource, L"下载器"}, {BundleTime, L"4102488000"}};
  for (const auto flag : {Bundled, AutoStarts, HardToUninstall, ForcesUpgrades, SlowsComputer, SlowsNetwork,
                          ShowsAdverts, PopsUpAtStart}) {
    program.properties[flag] = L"1";
  }
  OpenProgram(program);
  m_driver.Screenshot(L"soft-detail");

  const RECT name = m_driver.Find(Id::Name)->Rect();
  EXPECT_EQ(name.right - name.left, ScaleForDpi(400));
  EXPECT_EQ(m_driver.Text(Id::Size), L"3MB");
  EXPECT_THAT(m_driver.Text(Id::BundleSource), AllOf(StartsWith(L"2100年1月"), HasSubstr(L"下载器")));
  EXPECT_THAT(Texts(Id::BehaviourText), ElementsAre(L"开机自启", L"难以卸载", L"强制升级", L"卡慢电脑", L"拖慢网速"));
  EXPECT_FALSE(m_driver.IsShown(Id::NoBehaviours));

  m_driver.Click(Id::OpenFolder);
  EXPECT_THAT(kit::Journal::Read(L"start-program"), ElementsAre(HasSubstr(sample::ProgramFolder(L"p"))));

  m_driver.Click(Id::KeepButton);
  ASSERT_TRUE(m_driver.WaitUntilFinished());
  EXPECT_THAT(m_owner.calls, ElementsAre(L"soft_p 106"));
  EXPECT_THAT(UsageRecords(), ElementsAre(L"<type=tidex><SubType=Problem><ID=soft_p,Problem=ignore>"));
}

TEST_F(CSoftDetailPanelTest, TheNameAndTheAdviceGetTheirFormatsAlsoWhenCut) {
  using namespace vistrel;
  OpenProgram({.id = L"p", .name = L"短名"});
  EXPECT_EQ(m_driver.Find(Id::Name)->Format(), kFormatNoPrefix | kFormatVCenter);
  EXPECT_EQ(m_driver.Find(Id::Advice)->Format(), kFormatSingleLine) << "as the theme has it";
  CloseWindow();

  sample::Program wide{.id = L"q", .name = std::wstring(40, L'名')};
  wide.properties = {{SoftProperty::HasAdvice, L"1"}, {SoftProperty::AdviceText, std::wstring(40, L'议')}};
  OpenProgram(wide);
  EXPECT_EQ(m_driver.Find(Id::Name)->Format(), kFormatEndEllipsis | kFormatVCenter | kFormatClip);
  EXPECT_EQ(m_driver.Find(Id::Advice)->Format(), kFormatEndEllipsis | kFormatClip | kFormatSingleLine);
}

TEST_F(CSoftDetailPanelTest, UninstallsAnUncheckedProgramAndOffersTheRestartItNeeds) {
  const kit::CGate gate(L"soft-detail-removal");
  OpenProgram({.id = L"p", .properties = {{SoftProperty::NeedsReboot, L"1"}}, .removalGate = L"soft-detail-removal"});
  ASSERT_FALSE(Find(L"soft_p")->GetCheck());
  m_driver.Click(Id::UninstallButton);
  EXPECT_TRUE(m_driver.IsShown(Id::Busy));
  EXPECT_FALSE(m_driver.IsEnabled(Id::CloseButton) || m_driver.IsShown(Id::KeepButton));
  m_driver.Screenshot(L"soft-detail-busy");

  gate.Open();
  m_driver.Click(kRestartNowButton);
  ASSERT_TRUE(m_driver.WaitUntilFinished());
  EXPECT_FALSE(IsInstalled(L"p"));
  EXPECT_THAT(m_owner.calls, ElementsAre(L"soft_p 107"));
  EXPECT_THAT(UsageRecords(), ElementsAre(L"<type=tidex><SubType=KeyItems><ID=soft_p,ScanIDUninstallSize=1024,del=1>"));
  EXPECT_EQ(kit::Journal::Read(L"restart").size(), 1u);
}

// Pins a mend: only a program really removed is dropped.
TEST_F(CSoftDetailPanelTest, AProgramThatWasNotRemovedStays) {
  for (const sample::Program& program :
       {sample::Program{.id = L"failing", .removalFailure = 3}, sample::Program{.id = L"broken", .breaksRun = true}}) {
    OpenProgram(program);
    m_driver.Click(Id::UninstallButton);
    ASSERT_TRUE(WaitUntilEnabled(Id::CloseButton));

    EXPECT_TRUE(m_driver.IsEnabled(Id::UninstallButton) && m_driver.IsShown(Id::KeepButton));
    EXPECT_FALSE(Find(L"soft_" + program.id)->GetCheck());
    EXPECT_THAT(m_owner.calls, IsEmpty());
    EXPECT_THAT(UsageRecords(), IsEmpty());
    CloseWindow();
  }
}

TEST_F(CSoftDetailPanelTest, ClosesInTheMiddleOfAnUninstall) {
  const kit::CGate gate(L"soft-detail-removal");
  OpenProgram({.id = L"p", .removalGate = L"soft-detail-removal"});
  m_driver.Click(Id::UninstallButton);
  ASSERT_TRUE(gate.WaitUntilReached());
  CloseWindow();

  gate.Open();
  ASSERT_TRUE(WaitUntilEngineIdle());
  EXPECT_FALSE(IsInstalled(L"p"));
  EXPECT_FALSE(Find(L"soft_p")->GetCheck());
  EXPECT_THAT(m_owner.calls, IsEmpty());
}

// Pins a mend: without an engine the program is not left checked.
TEST_F(CSoftDetailPanelTest, StaysUsableWithoutAnEngine) {
  OpenProgram({.id = L"p"});
  const ComPtr<IItem> program = Find(L"soft_p");
  m_engine.reset();
  m_driver.Click(Id::UninstallButton);

  EXPECT_TRUE(m_driver.IsEnabled(Id::CloseButton) && m_driver.IsShown(Id::KeepButton));
  EXPECT_FALSE(program->GetCheck());
}

// Pins a mend: each value goes to the feedback tool as one argument.
TEST_F(CSoftDetailPanelTest, AProgramsNameCannotAddASwitchToTheFeedbackTool) {
  const std::wstring cache = GetCommonAppDataDir() + L"tessavar\\ScanCache";
  ASSERT_TRUE(win::CreateFolders(cache));
  RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Tessavar\\Updrift", L"mid");
  OpenProgram({.id = L"p", .name = LR"(x" /file=C:\s)"});
  m_driver.Click(Id::Feedback);
  EXPECT_FALSE(win::FileExists(cache + L".zip")) << "nothing is packed without a machine id";

  ASSERT_TRUE(win::WriteRegistryText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Tessavar\\Updrift", L"mid", L"1234"));
  m_driver.Click(Id::Feedback);
  ASSERT_TRUE(m_driver.WaitUntil([] { return !kit::Journal::Read(L"feedback").empty(); }));
  EXPECT_THAT(kit::Journal::Read(L"feedback-argument"),
              ElementsAre(L"/catlog=ZelkSuggestion", AllOf(StartsWith(L"/desc="), HasSubstr(LR"(: x" /file=C:\s )")),
                          L"/file=" + cache + L".zip"));
  EXPECT_THAT(win::ReadWholeFile(cache + L".zip").value_or(""), HasSubstr("mid.txt"));
  EXPECT_FALSE(win::FileExists(cache + L"\\mid.txt"));
  EXPECT_THAT(UsageRecords(), ElementsAre(EndsWith(L"<ID=soft_p,Problem=feedback>")));
}

class CIgnoreSoftPanelTest : public CDetailDialogTest, protected CRecordingKeptPrograms {
 protected:
  using Id = IgnoreSoftId;

  void OpenKept(const std::vector<sample::Program>& programs) {
    ResetToEmptySample(kRules);
    for (const auto& program : programs) sample::AddProgram(program);
    Scan();
    for (const auto& program : programs) m_kept.emplace_back(Find(L"soft_" + program.id));
    m_driver.Start([this] { CIgnoreSoftPanel(*this, this).DoModal(Owner()); });
    ASSERT_TRUE(m_driver.WaitUntilShown(Id::Title));
  }
  void TearDown() override {
    if (m_driver.IsShown(Id::Title)) CloseWindow();
    m_kept.clear();
    CDetailDialogTest::TearDown();
  }

  Isite::Ptr Row(const std::wstring& name) const { return RowWith(Id::Row, Id::RowName, name); }
};

// Pins a mend: a kept program's tick is undone when the dialog closes.
TEST_F(CIgnoreSoftPanelTest, ATickDoesNotOutliveTheDialog) {
  OpenKept({{.id = L"A", .name = L"A 一个名字特别特别长的保留软件", .hasIcon = true}, {.id = L"B"}});
  EXPECT_FALSE(m_driver.IsEnabled(Id::UninstallButton));
  m_driver.Click(Id::RowCheck, Row(L"A").Get());
  EXPECT_EQ(m_driver.Find(Id::CheckAll)->Check(), vistrel::kPartlyChecked);
  EXPECT_TRUE(m_driver.IsEnabled(Id::UninstallButton));
  m_driver.Screenshot(L"kept-programs");

  m_driver.Click(Id::CloseButton);
  ASSERT_TRUE(m_driver.WaitUntilFinished());
  EXPECT_FALSE(Find(L"soft_A")->GetCheck());
}

// Pins a mend: a cut name keeps the theme's single line, to which 0x4200 is added.
TEST_F(CIgnoreSoftPanelTest, ANameKeepsTheThemesFormatUntilItIsCut) {
  using namespace vistrel;
  const std::wstring longName(40, L'名');
  OpenKept({{.id = L"A", .name = L"短名"}, {.id = L"B", .name = longName}});
  const Isite::Ptr shortLabel = m_driver.Find(Id::RowName, Row(L"短名").Get());
  const Isite::Ptr cutLabel = m_driver.Find(Id::RowName, Row(longName).Get());
  ASSERT_TRUE(shortLabel && cutLabel);
  EXPECT_EQ(shortLabel->Format(), kFormatSingleLine) << "as the theme has it";
  EXPECT_EQ(cutLabel->Format(), kFormatSingleLine | kFormatEndEllipsis | kFormatVCenter);
  const RECT cut = cutLabel->Rect();
  EXPECT_EQ(cut.right - cut.left, ScaleForDpi(132));
}

// Pins a mend: taking a program back hands on the item, not its freed row.
TEST_F(CIgnoreSoftPanelTest, EndsWhenTheLastProgramIsTakenBack) {
  OpenKept({{.id = L"A"}, {.id = L"B"}});
  m_driver.Click(Id::RowRestore, Row(L"A").Get());
  EXPECT_EQ(m_driver.Text(Id::Title), L"已保留 1 款软件");
  m_driver.Click(Id::RowRestore, Row(L"B").Get());

  ASSERT_TRUE(m_driver.WaitUntilFinished());
  EXPECT_THAT(m_restored, ElementsAre(L"soft_A", L"soft_B"));
  EXPECT_THAT(m_kept, IsEmpty());
}

// Pins a mend: the uninstall's reports reach the dialog through the scan's callback.
TEST_F(CIgnoreSoftPanelTest, UninstallsTheTickedProgramsOneByOne) {
  const kit::CGate gate(L"kept-removal");
  OpenKept({{.id = L"A"}, {.id = L"B", .size = 0, .removalGate = L"kept-removal"}, {.id = L"C"}});
  m_driver.Click(Id::CheckAll);
  m_driver.Click(Id::RowCheck, Row(L"C").Get());
  m_driver.Click(Id::UninstallButton);
  ASSERT_TRUE(m_driver.WaitUntil([&] { return Texts(Id::RowName).size() == 2 && m_driver.IsShown(Id::RowBusyText); }));
  EXPECT_FALSE(m_driver.IsEnabled(Id::CloseButton) || m_driver.IsShown(Id::RowRestore));
  m_driver.Screenshot(L"kept-programs-busy");

  gate.Open();
  ASSERT_TRUE(WaitUntilEnabled(Id::CloseButton));
  EXPECT_THAT(Texts(Id::RowName), ElementsAre(L"C"));
  EXPECT_EQ(m_kept.size(), 1u);
  EXPECT_FALSE(IsInstalled(L"A") || IsInstalled(L"B"));
  EXPECT_TRUE(IsInstalled(L"C"));
  EXPECT_THAT(UsageRecords(), ElementsAre(L"<type=tidex><SubType=KeyItems><ID=soft_A,ScanIDUninstallSize=1024,del=1>"
                                          L"<ID=soft_B,ScanIDUninstallSize=0,del=1>"));
}

TEST_F(CIgnoreSoftPanelTest, ClosesInTheMiddleOfAnUninstall) {
  const kit::CGate gate(L"kept-removal");
  OpenKept({{.id = L"A", .removalGate = L"kept-removal"}, {.id = L"B"}, {.id = L"C"}});
  m_driver.Click(Id::RowCheck, Row(L"A").Get());
  m_driver.Click(Id::RowCheck, Row(L"B").Get());
  m_driver.Click(Id::UninstallButton);
  ASSERT_TRUE(gate.WaitUntilReached());
  CloseWindow();

  gate.Open();
  ASSERT_TRUE(WaitUntilEngineIdle());
  EXPECT_FALSE(IsInstalled(L"A") || IsInstalled(L"B"));
  EXPECT_TRUE(IsInstalled(L"C"));
  EXPECT_FALSE(Find(L"soft_A")->GetCheck() || Find(L"soft_B")->GetCheck() || Find(L"soft_C")->GetCheck());
  EXPECT_THAT(m_restored, IsEmpty());
}

// Pins a mend: an uninstall that no engine takes locks nothing.
TEST_F(CIgnoreSoftPanelTest, StaysUsableWithoutAnEngine) {
  OpenKept({{.id = L"A"}});
  m_engine.reset();
  m_driver.Click(Id::RowCheck, Row(L"A").Get());
  m_driver.Click(Id::UninstallButton);

  EXPECT_TRUE(m_driver.IsEnabled(Id::CloseButton) && m_driver.IsEnabled(Id::UninstallButton));
  EXPECT_TRUE(m_driver.IsShown(Id::RowRestore));
}

// Pins a mend: only a program really removed leaves its row.
TEST_F(CIgnoreSoftPanelTest, AProgramThatTheRunDidNotRemoveKeepsItsRow) {
  OpenKept({{.id = L"A"}, {.id = L"B", .breaksRun = true}});
  m_driver.Click(Id::CheckAll);
  m_driver.Click(Id::UninstallButton);
  ASSERT_TRUE(WaitUntilEnabled(Id::CloseButton));

  EXPECT_THAT(Texts(Id::RowName), ElementsAre(L"B"));
  EXPECT_TRUE(m_driver.IsShown(Id::RowRestore));
  EXPECT_FALSE(m_driver.IsShown(Id::RowBusyText));
  EXPECT_THAT(UsageRecords(), ElementsAre(L"<type=tidex><SubType=KeyItems><ID=soft_A,ScanIDUninstallSize=1024,del=1>"));
}

}  // namespace
}  // namespace tidex::test
