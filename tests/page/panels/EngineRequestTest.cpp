#include "page/panels/EngineRequest.h"

#include <gtest/gtest.h>

#include "support/MessagePump.h"

namespace tidex::test {
namespace {

constexpr UINT kPauseMs = 10;

TEST(EngineRequestTest, AsksUntilTheEngineAgreesButAtMostThreeTimes) {
  CEngineRequest request(kPauseMs);
  for (const int refusals : {0, 2, 3, 9}) {
    int attempts = 0;
    int givenUp = 0;
    request.Start([&] { return ++attempts > refusals; }, [&] { ++givenUp; });
    EXPECT_EQ(attempts, 1);
    ASSERT_TRUE(PumpUntil([&] { return !request.IsWaiting(); }));
    EXPECT_EQ(attempts, std::min(refusals + 1, 3));
    EXPECT_EQ(givenUp, refusals >= 3 ? 1 : 0);
  }
}

TEST(EngineRequestTest, ACancelledRequestIsNeitherRepeatedNorGivenUp) {
  CEngineRequest request(kPauseMs);
  int attempts = 0;
  request.Start([&] { return ++attempts > 1; }, [] { ADD_FAILURE(); });
  request.Cancel();
  PumpPast(kPauseMs * 3);
  EXPECT_EQ(attempts, 1);
}

}  // namespace
}  // namespace tidex::test
