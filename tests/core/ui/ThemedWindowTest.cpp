#include "core/ui/ThemedWindow.h"

#include "core/ui/ThemePaths.h"
#include "resource.h"
#include "support/ThemeEnvironment.h"
#include "support/WindowDriver.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

enum class Id : WORD { Accept = 10, Title = 11 };

constexpr char kPage[] = R"(<page><string name="IDS_TITLE">title</string><frame w="300" h="200" style="dialog">
  <text id="11" h="30"/><button id="10" x="10" y="50" w="80" h="30" text="ok"/>
</frame></page>)";

class CDialog final : public CThemedDialog {
 public:
  explicit CDialog(std::wstring page) : CThemedDialog(IDD_THEMED_PAGE, std::move(page)) {}

  bool failed = false;

 private:
  bool InitPage() override {
    Root().Require(Id::Title).SetText(LoadStringByName(L"IDS_TITLE") + LoadStringByName(L"IDS_MISSING"));
    Advise(Id::Accept);
    return true;
  }
  void OnInitFailed() override { failed = true; }
  HRESULT OnSiteCommand(ElementId, const CElement&) override {
    End(IDOK);
    return S_OK;
  }
};

class CPopup final : public CThemedWindow {
 public:
  explicit CPopup(std::wstring page) : CThemedWindow(std::move(page)) {}

  void Show(HWND owner) {
    DisableOwner(owner);
    ShowInFront(owner);
  }

  int loads = 0;

 private:
  bool InitPage() override { return ++loads > 0; }
};

RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

using CThemedWindowTest = test::CThemedTest;

TEST_F(CThemedWindowTest, ADialogTakesItsPagesSizeOverTheMiddleOfItsOwner) {
  CDialog dialog(test::WritePageFile(kPage));
  INT_PTR answer = 0;
  CWindowDriver driver;
  driver.Start([&] { answer = dialog.DoModal(Owner()); });
  ASSERT_TRUE(driver.WaitUntilShown(Id::Accept));

  const POINT middle = win::Center(WindowRect(Owner()));
  const RECT wanted = win::MakeRect(middle.x - 150, middle.y - 100, 300, 200);
  const RECT rect = WindowRect(dialog.Handle());
  EXPECT_TRUE(EqualRect(&rect, &wanted));
  EXPECT_EQ(driver.Text(Id::Title), L"title");

  driver.Click(Id::Accept);
  ASSERT_TRUE(driver.WaitUntilFinished());
  EXPECT_EQ(answer, IDOK);
}

TEST_F(CThemedWindowTest, ADialogWithoutItsPageOrAnElementCanStillBeClosed) {
  for (const auto& page :
       {GetPageXmlPath(L"Missing.xml"), test::WritePageFile(R"(<page><frame w="9" h="9"/></page>)")}) {
    CDialog dialog(page);
    INT_PTR answer = 0;
    CWindowDriver driver;
    driver.Start([&] { answer = dialog.DoModal(Owner()); });
    EXPECT_TRUE(dialog.failed);

    PostMessageW(dialog.Handle(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(driver.WaitUntilFinished());
    EXPECT_EQ(answer, IDCANCEL);
  }
}

TEST_F(CThemedWindowTest, APopupIsKeptWhenClosedAndNeverLeavesItsOwnerDisabled) {
  {
    CPopup popup(test::WritePageFile(kPage));
    popup.Show(Owner());
    EXPECT_FALSE(IsWindowEnabled(Owner()));

    SendMessageW(popup.Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(popup.Handle()));
    EXPECT_TRUE(IsWindowEnabled(Owner()));

    popup.Show(Owner());
    EXPECT_TRUE(IsWindowVisible(popup.Handle()));
    EXPECT_EQ(popup.loads, 1);
  }
  EXPECT_TRUE(IsWindowEnabled(Owner()));
}

}  // namespace
}  // namespace tidex
