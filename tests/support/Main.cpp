#include <windows.h>
#include <gmock/gmock.h>
#include <ole2.h>

#include <cstdio>

namespace {

constexpr UINT kTestDoubleClickMs = 40;

}  // namespace

// The main thread of a test program plays the host's UI thread.
int main(int argc, char** argv) {
  // The last lines before a crash say which case it was.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  testing::InitGoogleMock(&argc, argv);
  OleInitialize(nullptr);
  // Buttons that change the user's things take presses only once they have stood for this long, and a test's clicks
  // wait for it: a short time keeps the tests quick. A test that wants the system's own sets it back.
  SetDoubleClickTime(kTestDoubleClickMs);
  return RUN_ALL_TESTS();
}
