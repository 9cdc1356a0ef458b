#include "core/threads/DelayCall.h"

#include <gtest/gtest.h>

#include "support/MessagePump.h"

namespace tidex::test {
namespace {

constexpr UINT kDelayMs = 10;
constexpr UINT kWellPastMs = 6 * kDelayMs;

TEST(DelayCall, AOneShotRunsOnceAndMayStartTheNext) {
  ScopedDelayCall call;
  std::string runs;
  ASSERT_TRUE(call.Start(kDelayMs, [&] { runs += "replaced"; }));
  ASSERT_TRUE(call.Start(kDelayMs, [&] {
    EXPECT_FALSE(call.IsPending());
    call.Start(kDelayMs, [&] { runs += "2"; });
    runs += "1";
  }));
  ASSERT_TRUE(PumpUntil([&] { return !call.IsPending(); }));
  PumpPast(kWellPastMs);
  EXPECT_EQ(runs, "12");
}

TEST(DelayCall, ARepeatingCallEndsWithItsOwnerEvenFromInside) {
  auto call = std::make_unique<ScopedDelayCall>();
  int runs = 0;
  call->StartRepeating(kDelayMs, [&, text = std::string(64, 'x')] {
    if (++runs == 3) call.reset();
    EXPECT_EQ(text, std::string(64, 'x'));
  });
  ASSERT_TRUE(PumpUntil([&] { return !call; }));
  PumpPast(kWellPastMs);
  EXPECT_EQ(runs, 3);
}

// Pins a mend: the ids that the service gives are never reused.
TEST(DelayCall, CancellingACallThatHasRunLeavesLaterOnesAlone) {
  auto& service = CDelayCall::GetInstance();
  int runs = 0;
  auto stale = service.SetTimer(
      kDelayMs, [&] { ++runs; }, false);
  ASSERT_TRUE(PumpUntil([&] { return runs == 1; }));
  service.SetTimer(
      kDelayMs, [&] { ++runs; }, false);
  service.KillTimer(&stale);
  EXPECT_EQ(stale, 0u);
  service.KillTimer(&stale);
  EXPECT_TRUE(PumpUntil([&] { return runs == 2; }));
}

}  // namespace
}  // namespace tidex::test
