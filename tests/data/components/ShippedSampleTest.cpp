// The shipped rules and the sample's contents must fit each other.
#include <gmock/gmock.h>

#include <set>

#include "data/items/ItemProperties.h"
#include "kit/SuitePaths.h"
#include "support/SampleState.h"
#include "support/TestEngine.h"
#include "win/ScopeExit.h"

namespace tidex::test {
namespace {

TEST(ShippedSample, HoldsEveryClassOfProgramAndGroupOfPlugin) {
  ResetToShippedSample();
  const CTestEngine engine;
  engine.Scan();

  std::set<SoftClass> classes;
  for (const auto& program : GetItemChildren(engine.Find(kSoftCategoryId))) classes.insert(GetSoftClass(program.Get()));
  EXPECT_EQ(classes.size(), 7u);
  for (const wchar_t* id : {L"701_2", L"701_3", L"701_4", L"701_5", L"g_cookie_search"}) {
    EXPECT_TRUE(engine.Find(id)->IsInstalled() && engine.Find(id)->GetCount() > 0) << id;
  }
}

TEST(ShippedSample, ComponentsWithoutTheirModulesFindAndCleanNothing) {
  ResetToShippedSample();
  // Renamed, since an earlier test may have left them loaded.
  const auto rename = [](const wchar_t* from, const wchar_t* to) {
    for (const wchar_t* module : {L"Sweeper\\Markwipe", L"Sweeper\\MarkwipeEx", L"Tidex\\Wareprobe", L"Adshield"}) {
      EXPECT_TRUE(MoveFileW((kit::SuitePath(module) + from).c_str(), (kit::SuitePath(module) + to).c_str())) << module;
    }
  };
  rename(L".dll", L".away");
  const win::ScopeExit putBack([&] { rename(L".away", L".dll"); });
  const CTestEngine engine;
  engine.Scan();

  for (const wchar_t* id : {L"201", L"301", L"401", L"601", L"701"}) {
    IItem* const category = engine.Find(id);
    engine.Clean({category});
    engine.TerminateAndClean({category});
    EXPECT_EQ(category->GetCount() + category->GetSize() + category->GetCleanedCount(), 0) << id;
  }
}

}  // namespace
}  // namespace tidex::test
