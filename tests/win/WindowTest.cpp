/*
 * Checks that a window object withstands handlers that throw or delete it, and the loss of its
 * window.
 */
#include "win/Window.h"

#include <gtest/gtest.h>

#include <functional>

namespace win {
namespace {

class CScriptedWindow : public CWindowImpl {
 public:
  std::function<LRESULT()> onUser;

 private:
  MessageResult OnMessage(UINT message, WPARAM, LPARAM) override {
    // Runs a copy, because the handler may free this object and with it the function that is still
    // running.
    if (message == WM_USER) return std::function(onUser)();
    return std::nullopt;
  }
};

TEST(Window, SurvivesAHandlerThatThrowsOrFreesItsObject) {
  auto window = std::make_unique<CScriptedWindow>();
  const HWND handle = window->Create({});
  window->onUser = []() -> LRESULT { throw 1; };
  // The exception must not leave the window procedure; the sender gets 0.
  EXPECT_EQ(SendMessageW(handle, WM_USER, 0, 0), 0);

  window->onUser = [&] {
    window.reset();
    return 7;
  };
  EXPECT_EQ(SendMessageW(handle, WM_USER, 0, 0), 7);
  EXPECT_FALSE(IsWindow(handle));
}

TEST(Window, ForgetsAWindowThatDiedWithItsOwner) {
  CScriptedWindow owner;
  CScriptedWindow owned;
  ASSERT_TRUE(owned.Create({.parent = owner.Create({})}));
  owner.Destroy();
  // The system destroys owned windows with their owner, so the handle must be dropped without a
  // call on this object.
  EXPECT_EQ(owned.Handle(), nullptr);
}

}  // namespace
}  // namespace win
