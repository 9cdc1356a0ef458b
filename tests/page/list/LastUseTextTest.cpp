/*
 * Checks that the later of two times, counted back from now in whole days, picks the resource name
 * of the last-use text.
 */
#include "page/list/LastUseText.h"

#include <gtest/gtest.h>

namespace tidex {
namespace {

TEST(LastUseText, WholeDaysSinceTheLaterTimeDecide) {
  constexpr int64_t kDay = 86'400;
  constexpr int64_t kNow = 1'706'700'000;  // no change of summer time in the weeks before
  EXPECT_STREQ(LastUseTextName(0, 0, kNow), L"IDS_USEDATE_UNKNOWN");
  EXPECT_STREQ(LastUseTextName(kNow + 30 * kDay, 0, kNow), L"IDS_TIME1");
  // One second short of eight days counts as seven, so this is still IDS_TIME1.
  EXPECT_STREQ(LastUseTextName(kNow - 8 * kDay + 1, kNow - 20 * kDay, kNow), L"IDS_TIME1");
  EXPECT_STREQ(LastUseTextName(kNow - 20 * kDay, kNow - 8 * kDay, kNow), L"IDS_TIME2");
  EXPECT_STREQ(LastUseTextName(0, kNow - 15 * kDay + 1, kNow), L"IDS_TIME2");
  EXPECT_STREQ(LastUseTextName(0, kNow - 15 * kDay, kNow), L"IDS_TIME_MORE");
}

}  // namespace
}  // namespace tidex
