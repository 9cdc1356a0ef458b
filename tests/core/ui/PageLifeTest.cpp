#include "core/ui/PageLife.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tidex {
namespace {

// Each case builds its subscriptions anew on the process's one instance and leaves none behind.
class PageLife : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(m_life.SubscriberCount(), 0u); }

  CPageLife& m_life = CPageLife::GetInstance();
  std::string m_heard;
};

TEST_F(PageLife, TheLatestHearsFirstAndEachOnlyOnce) {
  auto under = m_life.OnPageEnd([this] { m_heard += "under "; });
  auto front = m_life.OnPageEnd([this] { m_heard += "front "; });
  auto gone = m_life.OnPageEnd([this] { m_heard += "gone "; });
  gone.Reset();
  EXPECT_TRUE(under);
  m_life.EndPage();
  m_life.EndPage();
  EXPECT_EQ(m_heard, "front under ");
  EXPECT_FALSE(under);
  EXPECT_FALSE(front);
}

TEST_F(PageLife, ASubscriberMayDropOthersOrSubscribeAgainWhileItHears) {
  CPageLife::CSubscription later;
  CPageLife::CSubscription dropped = m_life.OnPageEnd([this] { m_heard += "dropped "; });
  CPageLife::CSubscription again;
  CPageLife::CSubscription front = m_life.OnPageEnd([&] {
    m_heard += "front ";
    dropped.Reset();
    front.Reset();
    again = m_life.OnPageEnd([this] { m_heard += "again "; });
  });
  m_life.EndPage();
  EXPECT_EQ(m_heard, "front ");
  m_life.EndPage();
  EXPECT_EQ(m_heard, "front again ");
}

TEST_F(PageLife, OneThatThrowsKeepsTheOthersHearing) {
  auto under = m_life.OnPageEnd([this] { m_heard += "under "; });
  auto front = m_life.OnPageEnd([] { throw std::runtime_error("window gone wrong"); });
  m_life.EndPage();
  EXPECT_EQ(m_heard, "under ");
}

TEST_F(PageLife, AMovedSubscriptionStaysOneSubscription) {
  CPageLife::CSubscription first = m_life.OnPageEnd([this] { m_heard += "first "; });
  CPageLife::CSubscription moved = std::move(first);
  moved = m_life.OnPageEnd([this] { m_heard += "second "; });
  EXPECT_EQ(m_life.SubscriberCount(), 1u);
  m_life.EndPage();
  EXPECT_EQ(m_heard, "second ");
}

}  // namespace
}  // namespace tidex
