#include "core/ui/PressGuard.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/ui/AtlAdviser.h"
#include "support/ThemeEnvironment.h"
#include "support/WindowDriver.h"
#include "win/Geometry.h"

namespace tidex {
namespace {

enum class Id : WORD { Cancel = 10, Clean = 11 };

// The banner's two buttons over one spot, as the theme has them: only one is shown at a time.
constexpr char kPage[] = R"(<page><frame w="300" h="200">
  <button id="10" x="40" y="42" w="152" h="44" text="cancel"/>
  <button id="11" x="40" y="32" w="152" h="44" text="clean" visible="false"/>
</frame></page>)";

class CButtons final : public CSiteEventSink {
 public:
  explicit CButtons(const CElement& root) : cancel(root.Require(Id::Cancel)), clean(root.Require(Id::Clean)) {
    for (const CElement& button : {cancel, clean}) m_adviser.Advise(button, *this);
    GuardPresses(clean);
  }

  CElement cancel;
  CElement clean;
  int cleanClicks = 0;
  int cancelClicks = 0;

 private:
  HRESULT OnSiteCommand(ElementId id, const CElement&) override {
    ++(id == Id::Clean ? cleanClicks : cancelClicks);
    return S_OK;
  }

  CAtlAdviser m_adviser;
};

// Sets the system's double-click time for one test and gives the test program's back.
class CDoubleClickTime {
 public:
  explicit CDoubleClickTime(UINT milliseconds) : m_saved(GetDoubleClickTime()) { SetDoubleClickTime(milliseconds); }
  ~CDoubleClickTime() { SetDoubleClickTime(m_saved); }

 private:
  UINT m_saved;
};

void PostPress(const CElement& button) {
  const POINT point = win::Center(button.Rect());
  PostMessageW(button.Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  PostMessageW(button.Window(), WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void Swap(CButtons& buttons) {
  buttons.cancel.Hide();
  buttons.clean.Show();
}

// Handles messages until the clean button has stood shown for that long.
void Stand(CWindowDriver& driver, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  ASSERT_TRUE(driver.WaitUntil([&] { return GetTickCount() - start > milliseconds; }));
}

// Shows the clean button, lets it stand well past the double-click time, changes it by `change`, and makes the
// double-click time shorter than the stand but longer than the time to the press: only a change that counts as
// showing the button again refuses the press.
void PressAfter(CButtons& buttons, CWindowDriver& driver, const std::function<void()>& change) {
  SetDoubleClickTime(40);
  Swap(buttons);
  driver.Settle();
  Stand(driver, 2'000);
  change();
  driver.Settle();
  SetDoubleClickTime(1'000);
  PostPress(buttons.clean);
}

using CPressGuardTest = test::CThemedTest;

TEST_F(CPressGuardTest, AButtonActsOnlyOnAPressThatBeganAfterItHadStoodForTheDoubleClickTime) {
  struct Case {
    const char* what;
    std::function<void(CButtons&, CWindowDriver&)> act;
    int cleanClicks;
  };
  const Case cases[] = {
      {"a press once the button has stood",
       [](CButtons& buttons, CWindowDriver& driver) { PressAfter(buttons, driver, [] {}); }, 1},
      {"a press queued on cancel and taken after the swap",
       [](CButtons& buttons, CWindowDriver&) {
         SetDoubleClickTime(1);
         PostPress(buttons.cancel);
         Swap(buttons);
       },
       0},
      {"a press within the double-click time after the button appeared",
       [](CButtons& buttons, CWindowDriver& driver) {
         SetDoubleClickTime(60'000);
         Swap(buttons);
         driver.Settle();
         PostPress(buttons.clean);
       },
       0},
      {"a press right after the button moved",
       [](CButtons& buttons, CWindowDriver& driver) {
         PressAfter(buttons, driver, [&] {
           RECT rect = buttons.clean.Rect();
           OffsetRect(&rect, 0, 4);
           buttons.clean.SetRect(rect);
         });
       },
       0},
      {"a press right after the button was enabled again",
       [](CButtons& buttons, CWindowDriver& driver) {
         PressAfter(buttons, driver, [&] {
           buttons.clean.SetDisabled(true);
           driver.Settle();
           buttons.clean.SetDisabled(false);
         });
       },
       0},
      {"a press right after a window over it went and its own came back",
       [](CButtons& buttons, CWindowDriver& driver) {
         PressAfter(buttons, driver, [&] {
           EnableWindow(buttons.clean.Window(), FALSE);
           driver.Settle();
           EnableWindow(buttons.clean.Window(), TRUE);
         });
       },
       0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const CDoubleClickTime time(GetDoubleClickTime());
    CButtons buttons(LoadPageText(kPage));
    CWindowDriver driver;
    driver.Settle();
    each.act(buttons, driver);
    driver.Settle();
    EXPECT_EQ(buttons.cleanClicks, each.cleanClicks);
  }
}

TEST_F(CPressGuardTest, AButtonWithoutAGuardActsAtOnce) {
  const CDoubleClickTime time(60'000);
  CButtons buttons(LoadPageText(kPage));
  CWindowDriver driver;
  driver.Settle();
  PostPress(buttons.cancel);
  driver.Settle();
  EXPECT_EQ(buttons.cancelClicks, 1);
}

}  // namespace
}  // namespace tidex
