/*
 * Keeps one host window, never deleted, and opens it whenever a call finds it without a handle.
 */
#include "support/SharedHost.h"

#include <gtest/gtest.h>

namespace tidex::test {

host::CHostWindow& SharedHost() {
  static auto& window = *new host::CHostWindow;
  if (!window.Handle()) {
    EXPECT_TRUE(window.Open()) << "the UI engine or the host's theme is missing";
  }
  return window;
}

}  // namespace tidex::test
