/*
 * Tests the window that hosts the browser control, mostly against a fake control that stands in
 * for the system's. The fixture registers the fake before the window is created and then fetches
 * the host's external object, through which the tests call what a page's script would call.
 * Results are read in three places: the fake's recorded fields, the messages the parent window
 * heard, and the journal of outward actions such as opening an address. The last test uses no
 * fixture and so meets the system's own browser.
 */
#include <gmock/gmock.h>

#include "details/browser/FakeBrowser.h"
#include "details/browser/IEWndAx.h"
#include "kit/Journal.h"
#include "support/MessagePump.h"

namespace tidex::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class CParentWindow final : public win::CWindowImpl {
 public:
  CParentWindow() { Create({.style = WS_POPUP | WS_VISIBLE, .rect = RECT{0, 0, 300, 200}}); }

  std::vector<std::pair<UINT, int>> heard;

 private:
  win::MessageResult OnMessage(UINT message, WPARAM wParam, LPARAM) override {
    // Keeps messages from WM_USER up to, but not including, WM_APP. Storing `wParam` as an int
    // turns a negative code back into its sign, so -2 can be compared as -2.
    if (message >= WM_USER && message < WM_APP) heard.emplace_back(message, wParam);
    return std::nullopt;
  }
};

class BrowserTest : public testing::Test {
 protected:
  void SetUp() override {
    kit::Journal::Clear();
    // Registration must precede `CreateBrowser`, or the system's control would be created. The
    // external object comes last because the fake has no host until its site has been set.
    m_control->Register();
    ASSERT_TRUE(m_browser->CreateBrowser(m_parent.Handle(), {0, 0, 300, 200}));
    ASSERT_EQ(m_control->Host()->GetExternal(&m_external), S_OK);
  }
  void TearDown() override {
    // The window lets go of the control before the class registration is withdrawn. One test has
    // closed it already, so a second `Close` must do no harm.
    m_browser->Close();
    m_control->Revoke();
  }

  // The name is taken by value because COM wants a writable string. On failure the error code is
  // returned in place of an id, so a test can compare it directly.
  static DISPID IdOf(IDispatch* external, std::wstring name) {
    LPOLESTR names = name.data();
    DISPID id = 0;
    const HRESULT result = external->GetIDsOfNames(IID_NULL, &names, 1, 0, &id);
    return SUCCEEDED(result) ? id : result;
  }
  int CallExternal(const wchar_t* name, std::vector<_variant_t> arguments = {}) {
    _variant_t result;
    EXPECT_EQ(CFakeBrowser::Call(m_external.Get(), IdOf(m_external.Get(), name), arguments, &result), S_OK);
    EXPECT_EQ(result.vt, VT_BOOL);
    // The raw value, not a bool: the tests expect 1 for true here, not VARIANT_TRUE, which is -1.
    return result.boolVal;
  }
  bool Cancels(const wchar_t* address) {
    // Six arguments of the event; `RaiseCancellable` appends the seventh, the cancel flag.
    return m_control->RaiseCancellable(DISPID_BEFORENAVIGATE2, {m_control->Self(), address, {}, {}, {}, {}});
  }

  // Declared first and therefore destroyed last, after the browser that lives inside it.
  CParentWindow m_parent;
  const ComPtr<CFakeBrowser> m_control = win::MakeCom<CFakeBrowser>();
  const ComPtr<CIEWndAx> m_browser = win::MakeCom<CIEWndAx>();
  ComPtr<IDispatch> m_external;
};

TEST_F(BrowserTest, GoesOnlyWhereItWasSentOrItsLinksLead) {
  ASSERT_TRUE(m_browser->Navigate(L"http://u/"));
  EXPECT_EQ(m_control->address, L"http://u/");
  EXPECT_FALSE(Cancels(L"http://u/"));
  EXPECT_TRUE(Cancels(L"http://v/"));

  wchar_t link[] = L"http://v/";
  // Starts out non-null, so the null checked below proves that the host wrote to it. Passing the
  // link through `TranslateUrl` is what makes the address v acceptable, which was cancelled just
  // before.
  LPWSTR translated = link;
  m_control->Host()->TranslateUrl(0, link, &translated);
  EXPECT_EQ(translated, nullptr);
  EXPECT_FALSE(Cancels(L"http://v/"));
}

TEST_F(BrowserTest, ReportsOnlyTheTopLevelPageAndZoomsIt) {
  const auto style = win::MakeCom<CFakeNode>(std::map<std::wstring, _variant_t>{{L"backgroundImage", L""}});
  const auto body = win::MakeCom<CFakeNode>(std::map<std::wstring, _variant_t>{{L"style", style.Get()}});
  m_control->document = win::MakeCom<CFakeNode>(std::map<std::wstring, _variant_t>{{L"body", body.Get()}});
  m_browser->SetZoom(125);
  // Raises both events twice, first for an object that is not the top-level browser, then for the
  // browser itself. Only the second round may be heard, hence one message of each kind. The status
  // 0x800CFFFE arrives as -2, which is its low word 0xFFFE read as a signed 16-bit number.
  for (const _variant_t& frame : {_variant_t(body.Get()), m_control->Self()}) {
    CFakeBrowser::Call(m_control->sink.Get(), DISPID_DOCUMENTCOMPLETE, {frame, L"u"});
    m_control->RaiseCancellable(DISPID_NAVIGATEERROR, {frame, L"u", {}, static_cast<long>(0x800CFFFE)});
  }
  CFakeBrowser::Call(m_control->sink.Get(), DISPID_NAVIGATECOMPLETE2, {m_control->Self(), L"u"});
  EXPECT_THAT(m_parent.heard, ElementsAre(Pair(0x4FF, 0), Pair(0x502, -2)));
  // Command 63 is OLECMDID_OPTICAL_ZOOM; it reaches the control once.
  EXPECT_THAT(m_control->commands, ElementsAre(Pair(63, 156)));

  const std::wstring longName(3000, L'x');
  // The second call sets the same picture and must not write to the style again. The long name
  // makes sure that no path is cut, and backslashes become slashes in the url.
  m_browser->SetBodyBackground(L"C:\\a\\" + longName);
  m_browser->SetBodyBackground(L"C:\\a\\" + longName);
  EXPECT_EQ(m_browser->GetBodyBackground(), L"url(C:/a/" + longName + L")");
  EXPECT_EQ(style->writes, 1);
}

TEST_F(BrowserTest, ShowsItsOwnMenuOnlyInTextInputs) {
  const auto menuShown = [&](DWORD kind, const wchar_t* type) {
    const auto input =
        win::MakeCom<CFakeNode>(std::map<std::wstring, _variant_t>{{L"tagName", L"INPUT"}, {L"type", type}});
    // S_OK tells the control that the host has dealt with the menu, so any other answer lets the
    // control's menu appear.
    return m_control->Host()->ShowContextMenu(kind, nullptr, nullptr, input.Get()) != S_OK;
  };
  EXPECT_TRUE(menuShown(CONTEXT_MENU_CONTROL, L"text"));
  EXPECT_FALSE(menuShown(CONTEXT_MENU_CONTROL, L"password"));
  EXPECT_FALSE(menuShown(CONTEXT_MENU_DEFAULT, L"text"));

  DOCHOSTUIINFO info{};
  m_control->Host()->GetHostInfo(&info);
  EXPECT_EQ(info.dwFlags, 0x24009Eu);
}

// Pins a mend: only web addresses reach the system opener.
TEST_F(BrowserTest, ThePageOpensWebAddressesAndNothingElse) {
  // The fourth entry has a web scheme but is refused for the quote and space, which could start a
  // further argument on a command line.
  for (const wchar_t* refused : {L"C:\\x.exe", L"\\\\host\\x.exe", L"file:///C:/x.exe", L"http://a/\" --switch", L""}) {
    EXPECT_EQ(CallExternal(L"LowOpenUrl", {refused}), 0) << refused;
  }
  // A missing or numeric argument answers false, while the call itself still succeeds. The scheme
  // is matched regardless of case and the address is journalled unchanged.
  EXPECT_EQ(CallExternal(L"LowOpenUrl"), 0);
  EXPECT_EQ(CallExternal(L"LowOpenUrl", {7L}), 0);
  EXPECT_EQ(CallExternal(L"LowOpenUrl", {L"HTTPS://a/b"}), 1);
  EXPECT_THAT(kit::Journal::Read(L"open-url"), ElementsAre(L"HTTPS://a/b"));
}

TEST_F(BrowserTest, TheLoginWindowIsOfferedOnlyWhileLoggedOut) {
  EXPECT_EQ(CallExternal(L"GetLoginStatus"), 0);
  EXPECT_EQ(CallExternal(L"GetLoginStatus"), 0);
  CallExternal(L"ShowLoginWindow");
  // The event is created unsignalled: that it exists is enough to count as logged in, and the
  // second `ShowLoginWindow` then adds nothing to the journal.
  const win::UniqueHandle loggedIn(
      CreateEventW(nullptr, FALSE, FALSE, L"{51799B20-2102-4b13-BA0F-681BA45B8FCA}_gatepass_safe"));
  EXPECT_EQ(CallExternal(L"GetLoginStatus"), 1);
  CallExternal(L"ShowLoginWindow");
  EXPECT_THAT(kit::Journal::Read(L"login"),
              ElementsAre(L"result safe 1401 ZelkPluginCleanerWndClass", L"show PluginCleaner 4"));
}

// Pins a mend: a wrong count or type of the page's arguments runs nothing.
TEST_F(BrowserTest, EachWindowHasIdsOfItsOwnAndChecksWhatThePagePasses) {
  const auto second = win::MakeCom<CIEWndAx>();
  ASSERT_TRUE(second->CreateBrowser(m_parent.Handle(), {}));
  // Every window takes its own run of three method ids, and names are case-sensitive.
  EXPECT_EQ(IdOf(second.Get(), L"LowOpenUrl"), IdOf(m_external.Get(), L"LowOpenUrl") + 3);
  EXPECT_EQ(IdOf(second.Get(), L"lowopenurl"), DISP_E_UNKNOWNNAME);

  // One of the two windows has no method of this id.
  constexpr DISPID kPost = 508;
  // Ids depend on how many windows came before, so 508 may be a method of one of the two. If
  // `ShowLoginWindow` of the second has 507 to 509, the first is used; with 510 the second stays.
  IDispatch* const external =
      std::abs(IdOf(second.Get(), L"ShowLoginWindow") - kPost) > 1 ? second.Get() : m_external.Get();
  EXPECT_EQ(CFakeBrowser::Call(external, kPost, {m_control->Self(), 5L}), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(CFakeBrowser::Call(external, kPost, {m_control->Self(), L"5", L""}), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(CFakeBrowser::Call(external, DISPID_BEFORENAVIGATE2, {m_control->Self(), L"v", {}, {}, {}, {}, 1L}),
            DISP_E_TYPEMISMATCH);
  EXPECT_EQ(CFakeBrowser::Call(external, 499, {}), DISP_E_MEMBERNOTFOUND);
  // The one well-formed call. The message is posted, so it has to be pumped, and the 5 of the
  // refused calls must not turn up.
  EXPECT_EQ(CFakeBrowser::Call(external, kPost, {m_control->Self(), 6L, L""}), S_OK);
  PumpPending();
  EXPECT_THAT(m_parent.heard, ElementsAre(Pair(0x501, 6)));
  second->Close();
}

TEST_F(BrowserTest, KeysReachTheControlOnceAndClosingLetsGoOfIt) {
  const win::CAxKeyboardHook hook(m_parent.Handle());
  SetFocus(m_browser->Handle());
  // Empties the queue, posts one key and takes it out again, which is when the hook sees it. A key
  // the control has used comes back as WM_NULL.
  const auto afterHook = [&](WPARAM key) {
    PumpPending();
    PostMessageW(m_browser->Handle(), WM_KEYDOWN, key, 0);
    MSG message{};
    PeekMessageW(&message, m_browser->Handle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
    return message.message;
  };
  EXPECT_EQ(afterHook(VK_TAB), UINT{WM_NULL});
  EXPECT_EQ(afterHook('A'), UINT{WM_KEYDOWN});
  // 0xBAD is no usable address, so the window must answer without reading through it, and the
  // control's count stays at the one Tab.
  EXPECT_EQ(SendMessageW(m_browser->Handle(), 0x37F, 0, 0xBAD), 0);
  EXPECT_EQ(m_control->tabsTaken, 1);

  m_browser->Close();
  EXPECT_TRUE(m_control->closed);
  // Control and host refer to each other through these two, so both must be dropped for either to
  // be freed.
  EXPECT_FALSE(m_control->site || m_control->sink);
  EXPECT_FALSE(m_browser->Navigate(L"http://u/"));
}

// This machine's browser shows no documents, but it does report a page that cannot be loaded: here one on a port of
// this computer where nothing listens.
TEST(SystemBrowser, IsCreatedInsideTheHostWindowAndReportsAFailedPage) {
  CParentWindow parent;
  const auto browser = win::MakeCom<CIEWndAx>();
  ASSERT_TRUE(browser->CreateBrowser(parent.Handle(), {0, 0, 300, 200}));
  EXPECT_TRUE(FindWindowExW(browser->Handle(), nullptr, L"Shell Embedding", nullptr));
  ASSERT_TRUE(browser->Navigate(L"http://127.0.0.1:1/"));
  EXPECT_TRUE(PumpUntil([&] { return !parent.heard.empty(); }));
  // Other messages may arrive as well, so the failure report is looked for among them.
  EXPECT_THAT(parent.heard, testing::Contains(testing::Key(0x502)));
  browser->Close();
}

}  // namespace
}  // namespace tidex::test
