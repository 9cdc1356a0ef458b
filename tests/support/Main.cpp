#include <windows.h>
#include <gmock/gmock.h>
#include <ole2.h>

#include <cstdio>

// The main thread of a test program plays the host's UI thread.
int main(int argc, char** argv) {
  // The last lines before a crash say which case it was.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  testing::InitGoogleMock(&argc, argv);
  OleInitialize(nullptr);
  return RUN_ALL_TESTS();
}
