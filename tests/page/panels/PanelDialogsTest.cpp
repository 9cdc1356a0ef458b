#include <gmock/gmock.h>

#include "data/items/TrashRows.h"
#include "page/panels/CleanRiskUIPage.h"
#include "page/panels/PluginConfirmDlg.h"
#include "page/panels/RebootMsgBox.h"
#include "page/panels/RiskyItems.h"
#include "sample/Junk.h"
#include "sample/Programs.h"
#include "sample/Traces.h"
#include "support/CleanPageUser.h"
#include "support/SampleState.h"
#include "support/ScopedFile.h"
#include "support/TestEngine.h"
#include "support/ThemeEnvironment.h"
#include "win/ScopeExit.h"
#include "win/Window.h"

namespace tidex::test {
namespace {

using namespace testing;

struct CMockPopUICallBack : IPopUICallBack {
  MOCK_METHOD(void, OnPopUICommand, (IItem*, PopUICommand, IItem*), (override));
};

constexpr char kRiskyRules[] = R"(
<component id="2" unit="2" defcheck="1"><category id="201" risk="1">
  <group id="traces"><item id="t9" name="t9"/><item id="t20" name="t20"/></group>
</category></component>
<component id="1" unit="1" defcheck="1"><category id="101" risk="1">
  <item id="j10" name="j10" icon="IDR_ITEM_TEMP"/>
  <group id="junk" icon="IDR_ITEM_LOG">
    <item id="j500" name="j500" riskdesc="This warning is far too long for the one line that the dialog gives to each finding's risk"/>
    <item id="safe" risk="0"/><item id="empty"/><item id="unchecked" defcheck="0"/>
  </group>
  <item id="cloud" name="cloud" cloud="1" risk="0"/>
</category></component>
<component id="6" unit="5" installed="1"><category id="601" scannocfg="1"/></component>)";

class CRiskDialogTest : public CThemedTest {
 protected:
  void SetUp() override {
    CThemedTest::SetUp();
    ResetToEmptySample(kRiskyRules);
    sample::AddTrace({.id = L"t9", .entries = sample::NumberedEntries(L"%d", 9)});
    sample::AddTrace({.id = L"t20", .entries = sample::NumberedEntries(L"%d", 20)});
    sample::AddJunk({.id = L"j10", .files = {{L"a", 10}}});
    for (const wchar_t* id : {L"j500", L"safe", L"unchecked"}) sample::AddJunk({.id = id, .files = {{L"a", 500}}});
    sample::AddJunk({.id = L"cloud", .files = {{L"a", 1}, {.name = L"b", .size = 1, .unsafe = true}}});
    sample::AddProgram(
        {.id = L"p", .size = 1, .properties = {{SoftProperty::Rogue, L"1"}, {SoftProperty::RiskFlags, L"1"}}});
    m_engine.emplace();
    ASSERT_TRUE((*m_engine)->Scan(FALSE, nullptr));
  }

  ItemList RiskyItems() const {
    ItemList risky;
    for (const wchar_t* id : {L"201", L"101", L"601"}) CollectRiskyItems(m_engine->Find(id), risky);
    return risky;
  }

  void Open() {
    m_dialog.SetRiskItems(RiskyItems());
    m_dialog.SetCallback(&m_callback);
    m_driver.Start([this] { m_answer = m_dialog.DoModal(Owner()); });
    ASSERT_TRUE(m_driver.WaitUntil([this] { return m_answer != 0 || m_driver.IsShown(RiskId::LeaveOut); }));
  }

  INT_PTR Answer() { return m_driver.WaitUntilFinished() ? m_answer : 0; }
  Isite::Ptr Row(const wchar_t* name) { return m_driver.FindByText(RiskId::Name, name)->Parent(); }

  std::optional<ScopedPageEngine> m_engine;
  NiceMock<CMockPopUICallBack> m_callback;
  CCleanRiskUIPage m_dialog;
  INT_PTR m_answer = 0;
  CWindowDriver m_driver;
};

TEST_F(CRiskDialogTest, ListsProgramsThenJunkAndOnlyItsButtonsEndIt) {
  Open();
  EXPECT_THAT(CCleanPageUser(m_driver).Texts(RiskId::Name), ElementsAre(L"p", L"j500", L"j10", L"t20", L"t9"));
  SendMessageW(m_dialog.Handle(), WM_CLOSE, 0, 0);
  m_driver.Settle();
  ASSERT_TRUE(m_driver.Click(RiskId::Close));
  EXPECT_EQ(Answer(), CCleanRiskUIPage::kCallOff);
  EXPECT_THAT(RiskyItems(), SizeIs(5));
}

TEST_F(CRiskDialogTest, LeavingAllOutUnchecksThemForGood) {
  SetDetailRowsCheck(m_engine->Find(L"cloud"), true);
  ASSERT_THAT(RiskyItems(), SizeIs(6));
  Open();
  m_driver.Click(RiskId::LeaveAllOut);
  EXPECT_EQ(Answer(), CCleanRiskUIPage::kGoOn);
  EXPECT_THAT(RiskyItems(), IsEmpty());
  for (const wchar_t* id : {L"soft_p", L"j500", L"j10", L"t20", L"t9"}) EXPECT_EQ(ReadCleanIni(id, L"ignore"), L"1");
  EXPECT_FALSE(m_engine->Find(L"traces")->GetCheck());
  EXPECT_TRUE(m_engine->Find(L"junk")->GetCheck());
}

// Pins a mend: a finding right under its category is reported itself.
TEST_F(CRiskDialogTest, LeavingOneOutReportsTheItemThatHasTheTile) {
  Open();
  const std::tuple<const wchar_t*, const wchar_t*, PopUICommand> steps[] = {
      {L"j10", L"j10", PopUICommand::CheckChanged},    {L"j500", L"junk", PopUICommand::CheckChanged},
      {L"p", L"soft_p", PopUICommand::LeftOut},        {L"t9", L"traces", PopUICommand::CheckChanged},
      {L"t20", L"traces", PopUICommand::CheckChanged},
  };
  for (const auto& [name, reported, command] : steps) {
    EXPECT_CALL(m_callback, OnPopUICommand(m_engine->Find(reported), command, nullptr));
    ASSERT_TRUE(m_driver.Click(RiskId::LeaveOut, Row(name).Get()));
    Mock::VerifyAndClearExpectations(&m_callback);
  }
  EXPECT_EQ(Answer(), CCleanRiskUIPage::kGoOn);
}

TEST_F(CRiskDialogTest, OnlyARiskThatIsCutOffGetsATip) {
  Open();
  m_driver.Hover(Row(L"p").Get());
  m_driver.Hover(Row(L"j500").Get());
  ASSERT_TRUE(m_driver.WaitUntil([this] { return !Row(L"j500")->TipText().empty(); }));
  EXPECT_THAT(Row(L"j500")->TipText(), AllOf(StartsWith(L"清理风险："), EndsWith(L"finding's risk")));
  EXPECT_EQ(Row(L"p")->TipText(), L"");
}

TEST_F(CRiskDialogTest, ARowShowsItsTextsAlsoWhenTheThemeHidesThemInTheTemplate) {
  enum class RiskLabel { Id = 6232 };
  const wchar_t* const kPage = L"Config\\newui\\themes\\default\\Tidex\\XML\\CleanRiskPage.xml";
  std::string page = win::ReadWholeFile(kit::SuitePath(kPage)).value();
  for (const std::string id : {"6231", "6232", "61387"}) {
    const std::string element = "<text id=\"" + id + "\"";
    page.replace(page.find(element), element.size(), element + " visible=\"false\"");
  }
  const CScopedFile hidden(kPage, page);
  Open();
  EXPECT_THAT(CCleanPageUser(m_driver).Texts(RiskId::Name), SizeIs(5));
  EXPECT_THAT(m_driver.FindAll(RiskId::Risk), SizeIs(5));
  EXPECT_THAT(m_driver.FindAll(RiskLabel::Id), SizeIs(5));
  m_driver.Click(RiskId::CleanAll);
  EXPECT_EQ(Answer(), CCleanRiskUIPage::kGoOn);
}

// Pins mends: without its page the dialog ends calling off, and only going on lets the clean run.
TEST_F(CRiskDialogTest, WithoutItsPageItCallsTheCleanOff) {
  const CScopedFile page(L"Config\\newui\\themes\\default\\Tidex\\XML\\CleanRiskPage.xml", std::nullopt);
  Open();
  EXPECT_EQ(Answer(), CCleanRiskUIPage::kCallOff);
}

class CQuestionDialogTest : public CThemedTest {
 protected:
  // Answers with the button, or by closing the window.
  static INT_PTR Ask(CThemedDialog&& dialog, std::optional<ElementId> button, const wchar_t* screenshot) {
    INT_PTR answer = 0;
    CWindowDriver driver;
    driver.Start([&] { answer = dialog.DoModal(Owner()); });
    EXPECT_TRUE(driver.WaitUntil([&] { return IsWindowVisible(dialog.Handle()); }));
    driver.Screenshot(screenshot);
    if (button) {
      driver.Click(*button);
    } else {
      PostMessageW(dialog.Handle(), WM_CLOSE, 0, 0);
    }
    EXPECT_TRUE(driver.WaitUntilFinished());
    return answer;
  }
};

TEST_F(CQuestionDialogTest, TheRestartPromptAgreesOnlyByItsButton) {
  EXPECT_EQ(Ask(CRebootMsgBox(), RebootId::Now, L"restart"), CRebootMsgBox::kRestartNow);
  EXPECT_EQ(Ask(CRebootMsgBox(), RebootId::Later, L"restart"), CRebootMsgBox::kLater);
  EXPECT_EQ(Ask(CRebootMsgBox(), std::nullopt, L"restart"), CRebootMsgBox::kLater);
}

TEST_F(CQuestionDialogTest, WithoutItsPageTheRestartPromptRestartsNothing) {
  const CScopedFile page(L"Config\\newui\\themes\\default\\Tidex\\XML\\RebootMsgbox.xml", std::nullopt);
  EXPECT_EQ(Ask(CRebootMsgBox(), std::nullopt, L"restart-without-page"), CRebootMsgBox::kLater);
}

// A prompt that opens on its own, as after a clean, while another window stands modal over the page, goes over that
// window. Closing it gives the input back to that window and leaves the page as disabled as it found it.
// Pins a mend: a prompt that opens on its own is owned by the window modal over the page.
TEST_F(CQuestionDialogTest, ARestartPromptOverAnotherModalWindowLeavesThePageDisabled) {
  struct : win::CWindowImpl {
    win::MessageResult OnMessage(UINT, WPARAM, LPARAM) override { return std::nullopt; }
  } standing;
  ASSERT_TRUE(standing.Create({.style = WS_POPUP | WS_VISIBLE, .parent = Owner(), .rect = RECT{0, 0, 300, 200}}));
  EnableWindow(Owner(), FALSE);
  const win::ScopeExit enableOwner([] { EnableWindow(Owner(), TRUE); });

  CWindowDriver driver;
  driver.Start([] { OfferRestart(Owner()); });
  ASSERT_TRUE(driver.WaitUntilShown(RebootId::Later));
  EXPECT_EQ(GetWindow(driver.FrontWindow(), GW_OWNER), standing.Handle());
  EXPECT_FALSE(IsWindowEnabled(standing.Handle()));
  ASSERT_TRUE(driver.Click(RebootId::Later));
  ASSERT_TRUE(driver.WaitUntilFinished());
  EXPECT_TRUE(IsWindowEnabled(standing.Handle()));
  EXPECT_FALSE(IsWindowEnabled(Owner()));
}

TEST_F(CQuestionDialogTest, ThePluginQuestionHasThreeAnswers) {
  EXPECT_EQ(Ask(CPluginConfirmDlg(), PluginConfirmId::Confirm, L"plugins"), CPluginConfirmDlg::kConfirmed);
  EXPECT_EQ(Ask(CPluginConfirmDlg(), PluginConfirmId::Cancel, L"plugins"), CPluginConfirmDlg::kCancelled);
  EXPECT_EQ(Ask(CPluginConfirmDlg(), std::nullopt, L"plugins"), CPluginConfirmDlg::kClosed);
}

TEST_F(CQuestionDialogTest, ThePluginQuestionCountsThePluginsUnderATitleOfItsOwn) {
  CPluginConfirmDlg dialog;
  dialog.SetInfo(7);
  CWindowDriver driver;
  driver.Start([&] { dialog.DoModal(Owner()); });
  ASSERT_TRUE(driver.WaitUntilShown(PluginConfirmId::Message));
  EXPECT_EQ(driver.Text(PluginConfirmId::Message), L"这7个插件可能仍在使用");
  EXPECT_EQ(GetWindowLongW(dialog.Handle(), GWL_STYLE) & WS_CAPTION, 0);
  driver.Click(PluginConfirmId::Cancel);
  EXPECT_TRUE(driver.WaitUntilFinished());
}

}  // namespace
}  // namespace tidex::test
