/*
 * Checks that bound calls do nothing once their lifetime has ended.
 */
#include "win/Lifetime.h"

#include <gtest/gtest.h>

namespace win {
namespace {

TEST(Lifetime, DropsCallsAfterInvalidationAndDestruction) {
  int sum = 0;
  const auto add = [&](int number) { sum += number; };
  auto lifetime = std::make_unique<CLifetime>();
  auto early = lifetime->Bind(add);
  early(1);
  lifetime->Invalidate();
  auto late = lifetime->Bind(add);
  early(10);
  late(100);
  lifetime.reset();
  late(1000);
  // 1 from early plus 100 from late; the 10 came after the invalidation and the 1000 after the
  // destruction.
  EXPECT_EQ(sum, 101);
}

}  // namespace
}  // namespace win
