#include "support/HostedPageTest.h"

#include "support/SampleState.h"

namespace tidex::test {

void CHostedPageTest::SetUp() {
  ASSERT_NE(Host().Handle(), nullptr);
  ResetToShippedSample();
}

void CHostedPageTest::OpenPage() {
  ASSERT_TRUE(Host().OpenPage());
  m_driver.Settle();
}

void CHostedPageTest::ClosePage() {
  Host().ClosePage();
  m_driver.Settle();
}

}  // namespace tidex::test
