// The page as its host sees it: its life, its links and the host's notifications.
#include "support/HostedPageTest.h"

#include <suite/MainWindow.h>

#include "kit/Journal.h"
#include "module/PageElementId.h"
#include "support/SampleState.h"
#include "support/ScopedFile.h"

namespace tidex {
namespace {

using Id = PageElementId;
using test::CScopedFile;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

enum class BannerId : WORD { Scan = 6630, Clean = 6632, Cancel = 6670, Title = 6665 };
enum class ListId : WORD { List = 6017, GroupBox = 6601 };

// The path is joined with no separator check, so it must not begin with a backslash:
// Tidex\old_theme.ui becomes Config\newui\themes\default\Tidex\old_theme.ui. The result is
// relative, so it holds only while the current directory is the one the theme is read from.
std::wstring InTheme(const std::wstring& path) {
  return L"Config\\newui\\themes\\default\\" + path;
}

class CPageTest : public test::CHostedPageTest {
 protected:
  // Reads the topic afresh at each poll and is satisfied by one entry that has the part anywhere
  // in it. Entries written before the call count too. A miss records no failure by itself, so the
  // caller has to check the result.
  [[nodiscard]] bool WaitForJournal(const wchar_t* topic, const std::wstring& part) {
    return m_driver.WaitUntil([&] { return testing::Value(kit::Journal::Read(topic), Contains(HasSubstr(part))); });
  }
};

// Pins a mend: a second page keeps the theme package that the process added once.
TEST_F(CPageTest, StartsAndEndsTwiceInOneProcess) {
  for (int round = 0; round < 2; ++round) {
    // ElementsAre below demands exactly one page-event entry, so the first round's entry must be
    // gone before the second round opens its page.
    kit::Journal::Clear();
    OpenPage();
    EXPECT_TRUE(m_driver.IsEnabled(BannerId::Scan));
    EXPECT_NE(m_driver.Text(BannerId::Title), L"");
    EXPECT_THAT(kit::Journal::Read(L"page-state"), Contains(L"0 0 qinglilaji_yijianqingli"));
    EXPECT_THAT(kit::Journal::Read(L"page-event"), ElementsAre(L"Brevane.Main.ReturnButton.ChangeStyle 1 "));
    m_driver.Screenshot(L"start");

    EXPECT_TRUE(Navigate(L"qinglilaji"));
    ASSERT_TRUE(m_driver.WaitUntilShown(BannerId::Clean));

    // Close comes while the page object still exists: it must leave no work running and still
    // answer the host. Only ClosePage then has to empty the site, which the next round starts
    // from.
    Page().Close();
    EXPECT_FALSE(Page().IsBusy());
    EXPECT_TRUE(Page().OnHostNotify(kNotifyTabSwitch, 1, 0));
    ClosePage();
    EXPECT_EQ(Host().PageSite()->ChildCount(), 0);
  }
}

// A scan would free the findings that a window over the page shows, so a command that would start one waits for no
// such window: it is dropped.
// Pins a mend: a command that would start a scan is dropped under a modal window.
TEST_F(CPageTest, ACommandStartsNoScanWhileAWindowStandsModalOverThePage) {
  OpenPage();
  EXPECT_TRUE(Navigate(L"qinglilaji"));
  ASSERT_TRUE(m_driver.WaitUntil([this] { return m_driver.IsEnabled(BannerId::Clean); }));

  // Windows disables the owner of a modal dialog, so a disabled host window stands in for one
  // here.
  EnableWindow(Host().Handle(), FALSE);
  // The command is still reported as handled although it is dropped. Settling first gives a
  // wrongly started scan the time to replace the Clean button.
  EXPECT_TRUE(Navigate(L"yijianqingliall"));
  m_driver.Settle();
  EXPECT_TRUE(m_driver.IsShown(BannerId::Clean));

  EnableWindow(Host().Handle(), TRUE);
  // The same command now does start a scan, which shows that the disabled window alone held it
  // back before.
  EXPECT_TRUE(Navigate(L"yijianqingliall"));
  EXPECT_FALSE(m_driver.IsShown(BannerId::Clean));
}

// Pins a mend: a null site destroys only the new object.
TEST_F(CPageTest, WithoutASiteNothingHappensToTheThemeOrToALivePage) {
  OpenPage();
  // Made after OpenPage, so that the live page's own start cannot be what removes it.
  const CScopedFile stale(InTheme(L"Tidex\\old_theme.ui"), "");
  EXPECT_EQ(host::LoadPageFactory()(Host().Engine(), nullptr, nullptr), nullptr);
  EXPECT_TRUE(win::FileExists(stale.Path()));

  m_driver.Click(BannerId::Scan);
  ASSERT_TRUE(m_driver.WaitUntilShown(BannerId::Clean));
  EXPECT_TRUE(m_driver.WaitUntil([this] { return m_driver.IsEnabled(BannerId::Clean); }));
}

// Pins a mend: a null engine skips the theme's removal.
TEST_F(CPageTest, NeedsNeitherAnEngineNorASinkFromItsHost) {
  const CScopedFile stale(InTheme(L"Tidex\\old_theme.ui"), "");
  // This page comes straight from the factory, so the test itself must show, close and destroy it,
  // in that order.
  IVistrelUIPage* const page = host::LoadPageFactory()(nullptr, Host().PageSite(), nullptr);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->Show(0, 0));
  EXPECT_TRUE(m_driver.IsShown(BannerId::Scan));
  EXPECT_FALSE(win::FileExists(stale.Path()));
  page->Close();
  page->Destroy(IVistrelUIPage::kFreePage);
}

TEST_F(CPageTest, ToolLinksStartTheirToolsAndCountTheClickForTheLastSource) {
  OpenPage();
  EXPECT_TRUE(Navigate(L"commandline:/g=qinglilaji_yijianqingli /src=Tray"));
  // Programs are matched as parts of an entry. The blank that ends some of them closes the
  // argument, so a longer name with the same beginning would not match.
  const struct {
    Id link;
    const wchar_t* click;
    const wchar_t* program;
  } cases[] = {
      {Id::LargeFileLink, L"b=Largefile_Click&", L"Tessavar.exe /funname=largefile /g=qinglilaji_yijianqingli"},
      {Id::SysCleanLink, L"b=SysCleaner_MainLink_Click&", L"Tessavar.exe /funname=ZelkSysClean "},
      {Id::WeChatCleanLink, L"b=CleanWeChat_Click&", L"Tessavar.exe /funname=Zelkwechatclean "},
      {Id::FixwandText, L"b=Fixwand_Click&", L"Mendhand.exe /fixwand"},
  };
  for (const auto& [link, click, program] : cases) {
    m_driver.Click(link);
    // The program's start may be recorded after the click returns, hence the wait. The click entry
    // is read without one, so it must be there by then. Its ending shows the source Tray from the
    // command line in lower case.
    EXPECT_TRUE(WaitForJournal(L"start-program", program)) << testing::PrintToString(program);
    EXPECT_THAT(kit::Journal::Read(L"click"),
                Contains(testing::AllOf(HasSubstr(click), testing::EndsWith(L"&g=tray"))));
  }
}

TEST_F(CPageTest, ThePopupClosesByItsItemAndByAClickElsewhere) {
  OpenPage();
  // The second round also shows that the popup opens again after it was closed.
  for (const Id closer : {Id::PopupClose, Id::LinkBar}) {
    m_driver.Click(Id::PopupButton);
    ASSERT_TRUE(m_driver.IsShown(Id::Popup));
    m_driver.Screenshot(L"popup");
    m_driver.Click(closer);
    EXPECT_FALSE(m_driver.IsShown(Id::Popup));
  }
}

TEST_F(CPageTest, ThePopupBringsTheDefaultSelectionBack) {
  OpenPage();
  Navigate(L"qinglilaji");
  ASSERT_TRUE(m_driver.WaitUntilShown(BannerId::Clean));
  ASSERT_TRUE(m_driver.WaitUntil([this] { return m_driver.IsEnabled(BannerId::Clean); }));
  const std::wstring defaultTitle = m_driver.Text(BannerId::Title);
  m_driver.Click(ListId::GroupBox);
  // The title must really have changed first, or the comparison at the end would pass without any
  // selection being restored.
  ASSERT_TRUE(m_driver.WaitUntil([&] { return m_driver.Text(BannerId::Title) != defaultTitle; }));

  m_driver.Click(Id::PopupButton);
  m_driver.Click(Id::PopupCloseAndRefresh);
  EXPECT_FALSE(m_driver.IsShown(Id::Popup));
  EXPECT_EQ(m_driver.Text(BannerId::Title), defaultTitle);
}

TEST_F(CPageTest, TheWheelAnywhereOverThePageGivesTheScanListTheFocus) {
  OpenPage();
  Navigate(L"qinglilaji");
  ASSERT_TRUE(m_driver.WaitUntil([this] { return m_driver.IsEnabled(BannerId::Clean); }));
  const Isite::Ptr list = m_driver.Find(ListId::List);
  // Starts from an empty pointer at each call, so it gives the focus of that moment, or null if no
  // element has it.
  const auto focused = [&list] {
    Isite::Ptr element;
    list->GetFocusElement(element.GetAddressOf());
    return element;
  };
  // Using the popup moves the focus off the list. The check below makes sure of it, since
  // otherwise the wheel would have nothing to prove.
  m_driver.Click(Id::PopupButton);
  m_driver.Click(Id::PopupClose);
  ASSERT_NE(focused(), list);

  m_driver.Wheel(m_driver.Find(BannerId::Title).Get(), -1);
  EXPECT_EQ(focused(), list);
}

TEST_F(CPageTest, DuringAScanTheHostIsNotHeardAndTheToolsAreLocked) {
  OpenPage();
  EXPECT_TRUE(Navigate(L"something else"));
  EXPECT_TRUE(m_driver.IsShown(BannerId::Scan));

  // The mixed case shows that commands are matched without regard to case. The text before it is
  // accepted too but starts no scan.
  EXPECT_TRUE(Navigate(L"QingLiLaJi"));
  EXPECT_TRUE(m_driver.IsShown(BannerId::Cancel));
  EXPECT_FALSE(Navigate(L"qinglilaji"));
  EXPECT_FALSE(m_driver.IsEnabled(Id::LargeFileLink));
  EXPECT_FALSE(m_driver.IsEnabled(Id::AutoCleanText));
  EXPECT_TRUE(m_driver.IsEnabled(Id::RecoveryText));

  // Hiding the page must not stop the scan, which still has to reach its result.
  Page().Hide(0, 0);
  ASSERT_TRUE(m_driver.WaitUntilShown(BannerId::Clean));
  EXPECT_TRUE(m_driver.IsEnabled(Id::LargeFileLink));
  EXPECT_TRUE(m_driver.IsShown(Id::ResultDecoration));
  EXPECT_THAT(kit::Journal::Read(L"page-state"), Contains(testing::StartsWith(L"2 ")));
  // The state that begins with 2 may stand anywhere in the journal, but the one that begins with 1
  // has to be the last entry.
  EXPECT_TRUE(m_driver.WaitUntil([] { return kit::Journal::Read(L"page-state").back().starts_with(L"1 "); }));
}

TEST_F(CPageTest, NavigationShowsTheHostsFunctionPanel) {
  OpenPage();
  const Isite::Ptr panel = m_driver.Find(Id::MenuArea);
  // Takes the visible style away, so the panel starts hidden and only the page can show it. One of
  // the page's own elements plays the host's panel.
  panel->ModifyStyle(0, vistrel::kStyleVisible);
  EXPECT_TRUE(Page().OnHostNotify(L"BREVANE.MAIN.GETFUNCTIONPANEL.GET", reinterpret_cast<LPARAM>(panel.Get()), 0));

  Navigate(L"something else");
  EXPECT_FALSE(panel->IsVisible());
  Navigate(L"commandline:/other");
  EXPECT_TRUE(panel->IsVisible());
}

// With no tree the page has nothing to scan. A failed start-up ends the process with code 0, so the page opens in a
// process of its own, which ends with another.
TEST_F(CPageTest, RulesThatDoNotParseOpenAPageWithNothingToScan) {
  // Differs from 0, which a failed start-up gives, and from 1, which a failed check gives, so only
  // a run that reached the end passes.
  constexpr int kOpened = 3;
  const auto open = [this] {
    test::InstallRules("<onekeyclean><cleaninfo>");
    // A failed start-up would wait for its message to be answered.
    m_driver.Start([] { Host().OpenPage(); });
    if (!m_driver.WaitUntilFinished()) std::_Exit(1);
    EXPECT_EQ(m_driver.Text(BannerId::Title), L"请至少选择一类清理项目");
    EXPECT_FALSE(m_driver.IsEnabled(BannerId::Scan));
    ClosePage();
    // Failed checks in the child process do not reach the parent's results, so the exit code has
    // to carry them.
    std::_Exit(HasFailure() ? 1 : kOpened);
  };
  EXPECT_EXIT(open(), testing::ExitedWithCode(kOpened), "");
  EXPECT_THAT(kit::Journal::Read(L"message-box"), testing::IsEmpty());
}

}  // namespace
}  // namespace tidex
