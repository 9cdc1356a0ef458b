// The windows that the page's links open: the recovery centre, the classic clean and the automatic clean's settings.
#include <tidex/AutoCleanSettingWnd.h>
#include <tidex/Exports.h>

#include "kit/Journal.h"
#include "kit/SuitePaths.h"
#include "module/PageElementId.h"
#include "recovery/ClickNames.h"
#include "support/HostedPageTest.h"
#include "win/Handles.h"
#include "win/Module.h"

namespace tidex {
namespace {

using Id = PageElementId;
using testing::Contains;
using testing::HasSubstr;

// Ids the driver looks for in the recovery centre; each tab is paired below with the list that
// appears once it is chosen.
enum class CentreId : WORD {
  RegistryTab = 61216,
  PluginTab = 61217,
  SoftHistoryTab = 61218,
  RegistryList = 61143,
  SoftHistoryList = 1191,
};
enum class ClassicId : WORD { SweeperTab = 61489 };
enum class SettingsId : WORD { Switch = 6134, Cancel = 6133 };

class CWindowLinksTest : public test::CHostedPageTest {
 protected:
  void SetUp() override {
    CHostedPageTest::SetUp();
    // Cleared after the base set-up and before the page opens, so what the cases read from the
    // journal starts with the page's own entries.
    kit::Journal::Clear();
    OpenPage();
  }
};

TEST_F(CWindowLinksTest, TheRecoveryCentreHoldsThePageWindowUntilThePageGoes) {
  ASSERT_TRUE(m_driver.Click(Id::RecoveryText));
  ASSERT_TRUE(m_driver.WaitUntilShown(CentreId::PluginTab));
  // The handle is taken while the centre is in front, because the check after the page closes
  // needs this very window.
  const HWND centre = m_driver.FrontWindow();
  EXPECT_NE(centre, Host().Handle());
  // A disabled host is what makes the centre hold the page; the end of this case checks that the
  // host is given back.
  EXPECT_FALSE(IsWindowEnabled(Host().Handle()));
  // The plug-in tab counts as visited on opening, without a click on it. The match is exact, so a
  // doubled entry fails too.
  EXPECT_THAT(test::ClickNames(L"Clean_Recovery"), testing::ElementsAre(L"Clean_RecoveryPlugin"));
  m_driver.Screenshot(L"recovery");

  // The plug-in tab is left out because it is the one shown first.
  const struct {
    CentreId tab;
    CentreId list;
    const wchar_t* click;
  } tabs[] = {{CentreId::RegistryTab, CentreId::RegistryList, L"Clean_RecoveryReg"},
              {CentreId::SoftHistoryTab, CentreId::SoftHistoryList, L"Clean_RecoverySoft"}};
  for (const auto& [tab, list, click] : tabs) {
    // Without this the names of the earlier tabs would still be read, and the match on a single
    // name below would fail.
    kit::Journal::Clear();
    ASSERT_TRUE(m_driver.Click(tab));
    EXPECT_TRUE(m_driver.WaitUntilShown(list));
    EXPECT_THAT(test::ClickNames(L"Clean_Recovery"), testing::ElementsAre(click));
  }
  m_driver.Screenshot(L"recovery-history");

  // The page closes while the centre is still open, so closing must both destroy the centre and
  // enable the host again.
  ClosePage();
  EXPECT_FALSE(IsWindow(centre));
  EXPECT_TRUE(IsWindowEnabled(Host().Handle()));
}

TEST_F(CWindowLinksTest, TheClassicCleanWindowStandsBesideThePageAndGoesWithIt) {
  ASSERT_TRUE(m_driver.Click(Id::ClassicCleanText));
  ASSERT_TRUE(m_driver.WaitUntilShown(ClassicId::SweeperTab));
  const HWND classic = m_driver.FrontWindow();
  EXPECT_NE(classic, Host().Handle());
  // Unlike the recovery centre, this window leaves the host usable.
  EXPECT_TRUE(IsWindowEnabled(Host().Handle()));
  EXPECT_THAT(test::ClickNames(L"Classic"), testing::ElementsAre(L"ClassicSweeper"));

  ClosePage();
  EXPECT_FALSE(IsWindow(classic));
}

// A module of another process asks for the settings while the page shows them: the open window comes to the front.
TEST_F(CWindowLinksTest, TheSettingsWindowIsRaisedForAnotherProcess) {
  ASSERT_TRUE(m_driver.Click(Id::AutoCleanText));
  ASSERT_TRUE(m_driver.WaitUntilShown(SettingsId::Switch));
  const HWND settings = m_driver.FrontWindow();
  EXPECT_FALSE(IsWindowEnabled(Host().Handle()));

  // CreateProcessW may write into the command line, so it needs a writable buffer and not a
  // literal.
  std::wstring commandLine = L"Timbrush.exe /settings";
  STARTUPINFOW startup{.cb = sizeof(startup)};
  PROCESS_INFORMATION started{};
  ASSERT_TRUE(CreateProcessW(kit::SuitePath(L"Sweeper\\Timbrush.exe").c_str(), commandLine.data(), nullptr, nullptr,
                             FALSE, 0, nullptr, nullptr, &startup, &started));
  // Both handles are owned from here on, so a failed assertion that returns early still closes
  // them.
  const win::UniqueHandle process(started.hProcess);
  const win::UniqueHandle thread(started.hThread);
  // Each probe has a zero timeout, so the driver's wait sets the limit and the thread is never
  // blocked inside one probe.
  const bool ended = m_driver.WaitUntil([&] { return WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0; });
  // This comes before the assertion, which would leave the case and let the process run on.
  if (!ended) TerminateProcess(process.get(), 1);
  ASSERT_TRUE(ended) << "the other process opened a window of its own";
  // Starts at 1 so that a failed query cannot pass for the exit code 0.
  DWORD code = 1;
  GetExitCodeProcess(process.get(), &code);
  EXPECT_EQ(code, 0u);
  EXPECT_THAT(kit::Journal::Read(L"start-program"), Contains(HasSubstr(L"/settings")));

  // The same handle in front shows that the open window was used and no second one took its place.
  EXPECT_EQ(m_driver.FrontWindow(), settings);
  ASSERT_TRUE(m_driver.Click(SettingsId::Cancel));
  ASSERT_TRUE(m_driver.WaitUntil([&] { return !IsWindow(settings); }));
  EXPECT_TRUE(IsWindowEnabled(Host().Handle()));
}

TEST_F(CWindowLinksTest, OtherModulesShareOneSettingsObject) {
  const auto createInterface = win::GetExport<TidexCreateInterfaceFn>(
      GetModuleHandleW(kit::SuitePath(L"Tidex\\ZelkTidex.dll").c_str()), "CreateInterface");
  ASSERT_NE(createInterface, nullptr);
  // A null result pointer has to be answered with an error code and not written through.
  EXPECT_EQ(createInterface(__uuidof(IAutoCleanSettingWnd), nullptr), E_INVALIDARG);

  IAutoCleanSettingWnd* first = nullptr;
  IAutoCleanSettingWnd* second = nullptr;
  ASSERT_EQ(createInterface(IID_PPV_ARGS(&first)), S_OK);
  ASSERT_EQ(createInterface(IID_PPV_ARGS(&second)), S_OK);
  EXPECT_EQ(first, second);
  first->Release();
  second->Release();

  // The process keeps a reference of its own.
  IAutoCleanSettingWnd* again = nullptr;
  ASSERT_EQ(createInterface(IID_PPV_ARGS(&again)), S_OK);
  EXPECT_EQ(again, first);
  // A known non-null value, so that any write to it, even of null, shows in the check after the
  // refused query.
  void* untouched = &again;
  EXPECT_EQ(again->QueryInterface(__uuidof(IClassFactory), &untouched), E_NOINTERFACE);
  EXPECT_EQ(untouched, &again);
  EXPECT_EQ(again->Reserved6(1, 2, 3, 4, 5), S_OK);
  again->Release();
}

}  // namespace
}  // namespace tidex
