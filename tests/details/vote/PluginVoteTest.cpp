#include <gmock/gmock.h>
#include <suite/Gatepass.h>
#include <wininet.h>

#include "core/env/SystemQueries.h"
#include "data/engine/DataEngineHolder.h"
#include "details/browser/FakeBrowser.h"
#include "details/login/Login.h"
#include "details/login/LoginHelper.h"
#include "details/vote/PluginVoteDlg.h"
#include "kit/Journal.h"
#include "kit/StandInOptions.h"
#include "kit/SuitePaths.h"
#include "support/ItemBuilder.h"
#include "support/ScopedFile.h"
#include "support/ThemeEnvironment.h"
#include "support/WindowDriver.h"
#include "win/Files.h"

namespace tidex::test {
namespace {

using testing::HasSubstr;
using Id = CPluginVoteDlg::Id;

// The suite keeps these beside its program, where this test program is not.
void InstallBesideHost(const std::wstring& module) {
  CopyFileW(kit::SuitePath(module).c_str(), kit::SuitePath(L"Tidex\\" + module).c_str(), TRUE);
}

std::wstring CookiesOf(const wchar_t* address) {
  wchar_t text[256]{};
  DWORD length = std::size(text);
  InternetGetCookieW(address, nullptr, text, &length);
  return text;
}

// The suite's login keeps the event while the account is logged in; asking must not keep one of its own.
TEST(LoginEvent, IsPresentOnlyWhileTheSuiteKeepsIt) {
  EXPECT_FALSE(IsLoginEventPresent());
  EXPECT_FALSE(IsLoginEventPresent());
  {
    const win::UniqueHandle loggedIn(
        CreateEventW(nullptr, FALSE, FALSE, L"{51799B20-2102-4b13-BA0F-681BA45B8FCA}_gatepass_safe"));
    EXPECT_TRUE(IsLoginEventPresent());
  }
  EXPECT_FALSE(IsLoginEventPresent());
}

TEST(PollQuery, NamesThePluginByWhatTheServiceKnows) {
  EXPECT_EQ(BuildPollQuery({L"a中", 69999, L"ff"}, L"chs"), L"&name=%61%e4%b8%ad&id=69999&lang=chs&type=newpl");
  EXPECT_EQ(BuildPollQuery({L"a中", 70000, L"ff"}, L"chs"), L"&md5=ff&lang=chs&type=newac");
  EXPECT_EQ(BuildPollQuery({L"a中", 70000, L""}, L"chs"), L"&name=%61%e4%b8%ad&lang=chs&type=un");
}

// The colour at one point of a saved picture.
COLORREF PixelOf(const std::wstring& path, int x, int y) {
  const win::UniqueBitmap bitmap(
      static_cast<HBITMAP>(LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
  const win::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const win::ScopedSelection selection(dc.get(), bitmap.get());
  return GetPixel(dc.get(), x, y);
}

// Pins a mend: a tile of no width or height counts as no picture.
TEST(SkinBackground, CoversThePictureWithTheSkinOrLeavesItWhite) {
  SetUpTheme();
  // No skin means a tile of no size, which must not keep the tiling going.
  const CSkinBackground unskinned;
  EXPECT_EQ(PixelOf(unskinned.Save({90, 70}), 89, 69), RGB(255, 255, 255));

  // The stand-in's skin is one 32-pixel tile of a single colour.
  InstallBesideHost(L"Smallpane.dll");
  CSkinBackground skinned;
  skinned.WatchSkin(GetDesktopWindow(), WM_SKIN_CHANGED);
  const std::wstring path = skinned.Save({90, 70});
  for (const POINT point : {POINT{0, 0}, POINT{89, 0}, POINT{0, 69}, POINT{89, 69}}) {
    EXPECT_EQ(PixelOf(path, point.x, point.y), RGB(0xF6, 0xF9, 0xF8)) << point.x << "," << point.y;
  }
}

class CAccountUser final : public IAccountUser {
 public:
  STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }

  const wchar_t* STDMETHODCALLTYPE GetId() override { return L"id"; }
  const wchar_t* STDMETHODCALLTYPE GetName() override { return L"name"; }
  const wchar_t* STDMETHODCALLTYPE GetEmail() override { return L"email"; }
  const wchar_t* STDMETHODCALLTYPE GetPortrait() override { return L"portrait"; }
  const wchar_t* STDMETHODCALLTYPE GetNickname() override { return L"nickname"; }
  const wchar_t* STDMETHODCALLTYPE GetCookieText() override { return nullptr; }
};

TEST(LoginHelper, RetriesItsSetUpAndFollowsTheAccount) {
  kit::Journal::Clear();
  static CLoginHelper& helper = *new CLoginHelper;
  if (!win::FileExists(kit::SuitePath(L"Tidex\\Keyring.dll"))) {
    EXPECT_EQ(helper.InitLoginSdk(), E_FAIL);
  }
  InstallBesideHost(L"Keyring.dll");
  // The keys that the SDK was given for this suite, which the shipped settings hold.
  kit::StandInOptions::Set(L"Keyring", L"ModuleKey", L"k4q9w2e6");
  kit::StandInOptions::Set(L"Keyring", L"ProductKey", L"r3tx7pe51");
  EXPECT_EQ(helper.InitLoginSdk(), S_OK);
  EXPECT_EQ(helper.InitLoginSdk(), S_OK);
  EXPECT_THAT(kit::Journal::Read(L"account"),
              testing::ElementsAre(L"module initialize", L"module property 20", L"initialize", L"module", L"callback",
                                   L"product Zelksystem_repair", L"property 10", L"property 3", L"property 4",
                                   L"image 2", L"text 200 Rescuro登录", L"property 2"));
  EXPECT_EQ(helper.OnAccountEvent(AccountEvent::Query, 1, nullptr), 0x1960001u);
  EXPECT_EQ(helper.OnAccountEvent(AccountEvent::LoggedIn, 0, nullptr), 0u);

  // Each text of the record from its own operation of the user.
  CAccountUser user;
  kit::Journal::Clear();
  EXPECT_EQ(helper.OnAccountEvent(AccountEvent::LoggedIn, reinterpret_cast<LPARAM>(&user), nullptr), 0u);
  EXPECT_EQ(helper.CurrentUser(), &user);
  const AccountRecord& record = helper.Record();
  EXPECT_EQ(record.user.Get(), &user);
  EXPECT_EQ(std::vector({record.id, record.name, record.nickname, record.email, record.portrait}),
            std::vector<std::wstring>({L"id", L"name", L"nickname", L"email", L"portrait"}));
  EXPECT_THAT(kit::Journal::Read(L"account"), testing::ElementsAre(L"save user", L"last user"));
  for (const AccountEvent event : {AccountEvent::LoggedOut, AccountEvent::Expired}) {
    helper.OnAccountEvent(AccountEvent::LoggedIn, reinterpret_cast<LPARAM>(&user), nullptr);
    EXPECT_EQ(helper.OnAccountEvent(event, 0, nullptr), 0u);
    EXPECT_EQ(helper.CurrentUser(), nullptr);
    EXPECT_EQ(helper.Record().email, L"email") << "the record keeps the last user";
  }
}

// The keys were once built into the code; now a settings file without them turns the login off. The settings are read
// once in a process, so the case runs in one of its own.
TEST(LoginHelper, WithoutItsKeysTheLoginIsOff) {
  const auto setUpWithoutKeys = [] {
    {
      const CScopedFile settings(L"Config\\ZelkTidexSettings.ini", "[Login]\nAccountNumber=1001\n");
      InstallBesideHost(L"Keyring.dll");
      kit::Journal::Clear();
      CLoginHelper helper;
      EXPECT_EQ(helper.InitLoginSdk(), E_FAIL);
      EXPECT_EQ(helper.GetCookieText(L"email", 0), std::nullopt);
      EXPECT_THAT(kit::Journal::Read(L"account"), testing::IsEmpty()) << "the SDK was set up";
    }
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
  };
  EXPECT_EXIT(setUpWithoutKeys(), testing::ExitedWithCode(0), "");
}

// Too new for the old poll, and without a query id.
class CNewPlugin final : public CItemBase {
  HRESULT STDMETHODCALLTYPE GetProperty(ItemProperty id, VARIANT* value) override {
    if (id != ItemProperty::PluginLegacyId) return CItemBase::GetProperty(id, value);
    value->intVal = 70000;
    return S_OK;
  }
};

class PluginVoteTest : public testing::Test {
 protected:
  void SetUp() override {
    SetUpTheme();
    InstallBesideHost(L"Keyring.dll");
    kit::StandInOptions::Set(L"Shareslot", L"safe.real_email", L"me@example.org");
    kit::StandInOptions::Set(L"Keyring", L"Email", L"me@example.org");
    kit::StandInOptions::Set(L"Keyring", L"Cookies", L"T=tt; Q=qq; S=unended");
    m_control->Register();
  }
  void TearDown() override { m_control->Revoke(); }

  void Open(const wchar_t* address) {
    m_dialog.SetPoll({L"a", 1}, address);
    Run();
  }
  void Run() {
    m_driver.Start([this] { m_answer = m_dialog.DoModal(nullptr); });
    ASSERT_TRUE(m_driver.WaitUntilShown(Id::Close));
  }

  void TellLogin(DWORD change, DWORD size) {
    LoginChangedRecord record{0, change};
    COPYDATASTRUCT data{COPYDATA_LOGIN_CHANGED, size, &record};
    const HWND window = FindWindowW(L"ZelkPluginCleanerWndClass", nullptr);
    EXPECT_EQ(SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), 1);
  }

  const ComPtr<CFakeBrowser> m_control = win::MakeCom<CFakeBrowser>();
  CPluginVoteDlg m_dialog;
  INT_PTR m_answer = 0;
  CWindowDriver m_driver;
};

// Pins a mend: a payload shorter than the record is ignored.
TEST_F(PluginVoteTest, SignsInAfterALoginThatIsReportedInFull) {
  Open(L"http://poll.example.org/p?t=1");
  TellLogin(9, 8);
  TellLogin(10, 7);
  EXPECT_EQ(CookiesOf(L"http://poll.example.org/"), L"");
  TellLogin(10, 8);
  const std::wstring cookies = CookiesOf(L"http://poll.example.org/");
  EXPECT_THAT(cookies, testing::AllOf(HasSubstr(L"Q=qq"), HasSubstr(L"T=tt"), testing::Not(HasSubstr(L"unended"))));

  m_driver.Click(Id::Close);
  ASSERT_TRUE(m_driver.WaitUntilFinished());
  EXPECT_EQ(m_answer, IDCANCEL);
}

TEST_F(PluginVoteTest, ShowsThePageOnItsSkinUntilANavigationFails) {
  if (!HasNetworkAddress()) GTEST_SKIP() << "the dialog makes no browser on a machine without a network address";
  const win::UniqueHandle loggedIn(
      CreateEventW(nullptr, FALSE, FALSE, L"{51799B20-2102-4b13-BA0F-681BA45B8FCA}_gatepass_safe"));
  Open(L"http://vote.example.org/p?t=1");
  EXPECT_EQ(m_control->address, L"http://vote.example.org/p?t=1&name=%61&id=1&lang=chs&type=newpl");
  EXPECT_THAT(CookiesOf(L"http://vote.example.org/"), HasSubstr(L"Q=qq"));
  EXPECT_FALSE(m_driver.IsShown(Id::ErrorPanel));

  const auto style = win::MakeCom<CFakeNode>(std::map<std::wstring, _variant_t>{{L"backgroundImage", L""}});
  const auto body = win::MakeCom<CFakeNode>(std::map<std::wstring, _variant_t>{{L"style", style.Get()}});
  m_control->document = win::MakeCom<CFakeNode>(std::map<std::wstring, _variant_t>{{L"body", body.Get()}});
  CFakeBrowser::Call(m_control->sink.Get(), DISPID_DOCUMENTCOMPLETE, {m_control->Self(), L"u"});
  SendMessageW(m_dialog.Handle(), WM_SKIN_CHANGED, 0, 0);
  EXPECT_EQ(style->writes, 2);
  const std::wstring background = win::GetTextProperty(style.Get(), L"backgroundImage");
  EXPECT_TRUE(win::FileExists(background.substr(4, background.size() - 5))) << background;

  m_control->RaiseCancellable(DISPID_NAVIGATEERROR, {m_control->Self(), L"u", {}, 404L});
  EXPECT_TRUE(m_driver.IsShown(Id::ErrorPanel));
}

TEST_F(PluginVoteTest, WithoutAVoteAddressOpensTheBuiltInPollAndSignsInToTheEncyclopediaToo) {
  if (!HasNetworkAddress()) GTEST_SKIP() << "the dialog makes no browser on a machine without a network address";
  const win::UniqueHandle loggedIn(
      CreateEventW(nullptr, FALSE, FALSE, L"{51799B20-2102-4b13-BA0F-681BA45B8FCA}_gatepass_safe"));
  const ComPtr<CItemBase> plugin = BuildItem<CNewPlugin>({.id = L"plug_a"});
  plugin->SetName(L"a b");
  ASSERT_EQ(GetDataEngineHolder().GetVoteUrl(), L"");
  InternetSetCookieW(L"http://wiki.tessavar.example/", L"Q", L"");
  m_dialog.SetPlugin(plugin.Get());
  Run();
  EXPECT_EQ(m_control->address,
            L"http://poll.tessavar.example/poll/index.html?t=1425367614&name=%61%20%62&lang=chs&type=un");
  EXPECT_THAT(CookiesOf(L"http://wiki.tessavar.example/"), HasSubstr(L"Q=qq"));
}

// Pins a mend: a browser that cannot be made brings the error panel.
TEST_F(PluginVoteTest, ShowsTheErrorPanelWhenTheControlDoesNotStart) {
  m_control->activation = E_FAIL;
  Open(L"http://vote.example.org/p?t=1");
  EXPECT_TRUE(m_driver.IsShown(Id::ErrorPanel));
  m_driver.Screenshot(L"plugin-vote");
}

// This machine's own browser, which reports that the page, on a port of this computer where nothing listens, cannot be
// loaded.
TEST(PluginVoteSystem, FallsBackToTheErrorPanelWhenThePageCannotBeLoaded) {
  if (!HasNetworkAddress()) GTEST_SKIP() << "the dialog makes no browser on a machine without a network address";
  SetUpTheme();
  CPluginVoteDlg dialog;
  CWindowDriver driver;
  dialog.SetPoll({L"a", 1}, L"http://127.0.0.1:1/p?t=1");
  driver.Start([&] { dialog.DoModal(nullptr); });
  ASSERT_TRUE(driver.WaitUntilShown(Id::ErrorPanel));
  const HWND host = FindWindowExW(dialog.Handle(), nullptr, L"AtlAxWin90", nullptr);
  EXPECT_TRUE(FindWindowExW(host, nullptr, L"Shell Embedding", nullptr));
  EXPECT_FALSE(IsWindowVisible(host));
  driver.Screenshot(L"plugin-vote-offline");

  driver.Click(Id::Close);
  ASSERT_TRUE(driver.WaitUntilFinished());
}

}  // namespace
}  // namespace tidex::test
