// The fixture of the system tests: the built library's page in the stand-in host's window, in this process.
//
//   TEST_F(CMyTest, FindsJunk) {
//     sample::AddJunk(...);  // SetUp has laid the shipped sample out
//     OpenPage();
//     m_driver.Click(Id::ScanButton);
//     ASSERT_TRUE(m_driver.WaitUntilShown(Id::CleanButton));
//   }
//
// The library stays loaded from one test to the next, and so does whatever it keeps for the process.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "support/SharedHost.h"
#include "support/WindowDriver.h"
#include "win/ScopeExit.h"

namespace tidex::test {

class CHostedPageTest : public testing::Test {
 protected:
  void SetUp() override;

  // Creates and shows the page. Rules and settings must be in place by then.
  void OpenPage();
  // Hides, closes and destroys it, as the host does when it ends.
  void ClosePage();

  static host::CHostWindow& Host() { return SharedHost(); }
  static IVistrelUIPage& Page() { return *Host().Page(); }
  // Sends a navigation command; false when the page is too busy to listen.
  static bool Navigate(const std::wstring& command) { return Host().Navigate(command); }

 private:
  // Declared before the driver, whose end closes the dialogs that are still open over the page.
  win::ScopeExit<void (*)()> m_closePage{[] { Host().ClosePage(); }};

 protected:
  CWindowDriver m_driver;
};

}  // namespace tidex::test
