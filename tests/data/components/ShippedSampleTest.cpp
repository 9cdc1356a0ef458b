// The shipped rules and the sample's contents must fit each other.
#include <gmock/gmock.h>

#include <set>

#include "data/items/ItemProperties.h"
#include "support/SampleState.h"
#include "support/TestEngine.h"

namespace tidex::test {
namespace {

TEST(ShippedSample, EveryComponentFindsAndCleansSomething) {
  ResetToShippedSample();
  const CTestEngine engine;
  engine.Scan();

  std::set<SoftClass> classes;
  for (const auto& program : GetItemChildren(engine.Find(kSoftCategoryId))) classes.insert(GetSoftClass(program.Get()));
  EXPECT_EQ(classes.size(), 7u);
  for (const wchar_t* id : {L"701_2", L"701_3", L"701_4", L"701_5", L"g_cookie_search"}) {
    EXPECT_TRUE(engine.Find(id)->IsInstalled() && engine.Find(id)->GetCount() > 0) << id;
  }

  engine.CleanAll();
  ASSERT_EQ(engine->GetComponentCount(), 6);
  for (int index = 0; index < engine->GetComponentCount(); ++index) {
    IItem* const root = engine->GetComponent(index);
    EXPECT_GT(root->GetCleanedCount() + root->GetCleanedSize(), 0) << root->GetId();
  }
}

}  // namespace
}  // namespace tidex::test
