#include "recovery/centre/RestoreZoneDlg.h"

#include <map>

#include <suite/Markwipe.h>

#include "core/ui/ElementFactory.h"
#include "kit/Journal.h"
#include "recovery/ClickNames.h"
#include "recovery/restore/RegRestoreWnd.h"
#include "recovery/restore/RestoreTestSupport.h"
#include "support/ThemeEnvironment.h"
#include "support/WindowDriver.h"

namespace tidex {
namespace {

using Id = CRestoreZoneDlg::Id;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

enum class Outcome {
  Built,
  FailedWithRoot,  // Create answers false but leaves a root behind
  FailedWithoutRoot,
};

struct PageLog {
  int created = 0;
  int selected = 0;
  int destroyed = 0;
  CElement root;
};

class CFakePage final : public IRecoveryTabPage {
 public:
  CFakePage(PageLog& log, Outcome outcome) : m_log(log), m_outcome(outcome) {}
  ~CFakePage() override { ++m_log.destroyed; }

  bool Create(const CElement& parent, const RECT& rect) override {
    ++m_log.created;
    if (m_outcome == Outcome::FailedWithoutRoot) return false;
    m_log.root = CreateElement(vistrel::kClassFrame, L"");
    parent.Append(m_log.root);
    m_log.root.SetRect(rect);
    return m_outcome == Outcome::Built;
  }
  CElement RootElement() const override { return m_log.root; }
  void OnTabSelected() override { ++m_log.selected; }

 private:
  PageLog& m_log;
  const Outcome m_outcome;
};

class CRestoreZoneDlgTest : public test::CThemedTest {
 protected:
  void SetUp() override {
    CThemedTest::SetUp();
    kit::Journal::Clear();
  }

  CRestoreZoneDlg::PageFactory Pages(std::map<Id, Outcome> outcomes = {}) {
    return [this, outcomes](Id tab) -> std::unique_ptr<IRecoveryTabPage> {
      const auto outcome = outcomes.find(tab);
      return std::make_unique<CFakePage>(m_pages[tab], outcome == outcomes.end() ? Outcome::Built : outcome->second);
    };
  }

  bool IsShown(Id tab) { return m_pages[tab].root && m_pages[tab].root.IsVisible(); }

  std::map<Id, PageLog> m_pages;
  CWindowDriver m_driver;
};

TEST_F(CRestoreZoneDlgTest, TheFirstShowingOpensThePluginTabOverADisabledOwner) {
  CRestoreZoneDlg centre(Pages());
  centre.Show(Owner());
  ASSERT_TRUE(m_driver.WaitUntilShown(Id::PluginTab));
  m_driver.Screenshot(L"recovery-centre-empty");

  EXPECT_FALSE(IsWindowEnabled(Owner()));
  EXPECT_EQ(GetWindow(centre.Handle(), GW_OWNER), Owner());
  EXPECT_EQ(GetWindowLongW(centre.Handle(), GWL_STYLE) & WS_CAPTION, 0);
  EXPECT_THAT(test::ClickNames(L"Clean_Recovery"), ElementsAre(L"Clean_RecoveryPlugin"));

  for (const Id tab : {Id::RegistryTab, Id::PluginTab, Id::SoftHistoryTab}) EXPECT_EQ(m_pages[tab].created, 1);
  EXPECT_TRUE(IsShown(Id::PluginTab));
  EXPECT_EQ(m_pages[Id::PluginTab].selected, 3) << "told as it is made, when the bar selects it and when it shows";
  for (const Id tab : {Id::RegistryTab, Id::SoftHistoryTab}) {
    EXPECT_FALSE(IsShown(tab));
    EXPECT_EQ(m_pages[tab].selected, 0);
  }
}

TEST_F(CRestoreZoneDlgTest, EachSwitchReportsItsTabAndTellsItsPage) {
  CRestoreZoneDlg centre(Pages());
  centre.Show(Owner());
  const struct {
    Id tab;
    const wchar_t* click;
  } cases[] = {{Id::RegistryTab, L"Clean_RecoveryReg"},
               {Id::SoftHistoryTab, L"Clean_RecoverySoft"},
               {Id::PluginTab, L"Clean_RecoveryPlugin"}};
  for (const auto& [tab, click] : cases) {
    kit::Journal::Clear();
    const int selected = m_pages[tab].selected;
    ASSERT_TRUE(m_driver.Click(tab));
    EXPECT_THAT(test::ClickNames(L"Clean_Recovery"), ElementsAre(click));
    EXPECT_EQ(m_pages[tab].selected, selected + 1);
    for (const auto& [other, log] : m_pages) EXPECT_EQ(IsShown(other), other == tab);
  }
}

TEST_F(CRestoreZoneDlgTest, ClosingHidesAndFreesTheOwnerAndShowingAgainReloadsTheSameTab) {
  CRestoreZoneDlg centre(Pages());
  centre.Show(Owner());
  ASSERT_TRUE(m_driver.Click(Id::RegistryTab));

  PageLog& registry = m_pages[Id::RegistryTab];
  int selected = registry.selected;
  SendMessageW(centre.Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindowVisible(centre.Handle()));
  EXPECT_TRUE(IsWindowEnabled(Owner()));
  EXPECT_EQ(registry.selected, selected + 1) << "hiding tells the current page";

  kit::Journal::Clear();
  selected = registry.selected;
  centre.Show(Owner());
  EXPECT_TRUE(IsWindowVisible(centre.Handle()));
  EXPECT_FALSE(IsWindowEnabled(Owner()));
  EXPECT_EQ(registry.selected, selected + 1);
  EXPECT_TRUE(IsShown(Id::RegistryTab));
  EXPECT_THAT(test::ClickNames(L"Clean_Recovery"), IsEmpty());
  for (const auto& [tab, log] : m_pages) EXPECT_EQ(log.created, 1);
  SendMessageW(centre.Handle(), WM_CLOSE, 0, 0);
}

TEST_F(CRestoreZoneDlgTest, AShowingOverAnotherOwnerFreesTheFirst) {
  const HWND other =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  {
    CRestoreZoneDlg centre(Pages());
    centre.Show(other);
    centre.Show(Owner());
    EXPECT_TRUE(IsWindowEnabled(other));
    EXPECT_FALSE(IsWindowEnabled(Owner()));
  }
  EXPECT_TRUE(IsWindowEnabled(Owner()));
  DestroyWindow(other);
}

// Pins mends: a failed page is hidden and bound to no tab, and the bar is attached all the same.
TEST_F(CRestoreZoneDlgTest, APageThatFailsIsHiddenAndItsTabDoesNothing) {
  // The plug-in page is the default one: without it the other tabs must still work.
  for (const Outcome failure : {Outcome::FailedWithRoot, Outcome::FailedWithoutRoot}) {
    m_pages.clear();
    kit::Journal::Clear();
    CRestoreZoneDlg centre(Pages({{Id::PluginTab, failure}, {Id::SoftHistoryTab, failure}}));
    centre.Show(Owner());
    ASSERT_TRUE(m_driver.WaitUntilShown(Id::PluginTab));

    for (const Id failed : {Id::PluginTab, Id::SoftHistoryTab}) {
      ASSERT_TRUE(m_driver.Click(failed));
      EXPECT_FALSE(IsShown(failed));
      EXPECT_EQ(m_pages[failed].selected, 0);
      EXPECT_EQ(m_pages[failed].destroyed, 1);
    }
    EXPECT_THAT(test::ClickNames(L"Clean_Recovery"), IsEmpty());

    ASSERT_TRUE(m_driver.Click(Id::RegistryTab));
    EXPECT_TRUE(IsShown(Id::RegistryTab));
    EXPECT_THAT(test::ClickNames(L"Clean_Recovery"), ElementsAre(L"Clean_RecoveryReg"));
  }
}

TEST_F(CRestoreZoneDlgTest, WithoutItsPageFileOrItsTabsTheWindowStillClosesAndFreesTheOwner) {
  for (const auto& page :
       {std::wstring(L"Missing.xml"),
        test::WritePageFile("<page><frame " + test::IdAttribute(Id::Content) + R"( w="300" h="200"/></page>)")}) {
    CRestoreZoneDlg centre(Pages(), page);
    centre.Show(Owner());
    EXPECT_TRUE(IsWindowVisible(centre.Handle()));
    EXPECT_FALSE(IsWindowEnabled(Owner()));
    SendMessageW(centre.Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(centre.Handle()));
    EXPECT_TRUE(IsWindowEnabled(Owner()));
    EXPECT_THAT(m_pages, IsEmpty());
  }
}

// Pins a mend: destruction enables the owner and takes the window and its sinks.
TEST_F(CRestoreZoneDlgTest, DestroyingTheCentreWhileItIsOpenTakesItsWindowAndPagesAndFreesTheOwner) {
  HWND window = nullptr;
  {
    CRestoreZoneDlg centre(Pages());
    centre.Show(Owner());
    window = centre.Handle();
    ASSERT_TRUE(m_driver.Click(Id::RegistryTab));
  }
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(IsWindowEnabled(Owner()));
  for (const auto& [tab, log] : m_pages) EXPECT_EQ(log.destroyed, 1);
}

TEST_F(CRestoreZoneDlgTest, ItsOwnPagesFillTheTabs) {
  test::ClearRegistryBackups();
  for (const wchar_t* name : {L"first.reg", L"second.reg"}) {
    test::WriteRegistryBackup(name, L"script", markwipe::kRegistryBackupSeed);
  }
  CRestoreZoneDlg centre;
  centre.Show(Owner());
  ASSERT_TRUE(m_driver.Click(Id::RegistryTab));
  ASSERT_TRUE(m_driver.WaitUntil([&] { return m_driver.FindAll(CRegRestoreWnd::Id::RowRestore).size() == 2; }));
  m_driver.Screenshot(L"recovery-registry");
  SendMessageW(centre.Handle(), WM_CLOSE, 0, 0);
  test::ClearRegistryBackups();
}

}  // namespace
}  // namespace tidex
