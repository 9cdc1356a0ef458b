#include <gmock/gmock.h>

#include <atomic>

#include "core/store/CleanIniStore.h"
#include "data/items/ItemBase.h"
#include "support/MessagePump.h"
#include "support/ScratchFolder.h"
#include "win/Profile.h"
#include "win/Thread.h"

namespace tidex::test {
namespace {

ComPtr<CItemBase> MakeItem(ItemType type, const wchar_t* id) {
  const auto item = win::MakeCom<CItemBase>();
  item->SetType(type);
  item->SetId(id);
  return item;
}

struct IgnoreList : testing::Test {
  IgnoreList() {
    group->AddChild(a.Get());
    group->AddChild(b.Get());
  }

  // The "ignore" records of the group and its two children.
  std::wstring Records() const {
    std::wstring records;
    for (const wchar_t* id : {L"group", L"a", L"b"}) records += win::ReadProfileText(path, id, L"ignore", L"-");
    return records;
  }

  CScratchFolder appData;
  CCleanIniStore store{appData.Path()};
  CIgnoreList& list = store.IgnoreList();
  const std::wstring path = store.GetIniPath();
  const ComPtr<CItemBase> group = MakeItem(ItemType::Group, L"group");
  const ComPtr<CItemBase> a = MakeItem(ItemType::Item, L"a");
  const ComPtr<CItemBase> b = MakeItem(ItemType::Item, L"b");
};

TEST_F(IgnoreList, RecordsAGroupAsItsChildren) {
  list.AddIgnored(a.Get());
  EXPECT_TRUE(list.SetIgnored(group.Get(), true, path));
  EXPECT_EQ(Records(), L"--1") << "a child that was ignored already gets no record";
  list.SetIgnored(a.Get(), true, path);
  EXPECT_EQ(Records(), L"-11");
  EXPECT_TRUE(list.IsIgnored(b.Get()));
  EXPECT_FALSE(list.IsIgnored(group.Get()));

  list.SetIgnored(b.Get(), false, path);
  list.RemoveIgnored(a.Get(), path);
  EXPECT_EQ(Records(), L"--0");
  EXPECT_FALSE(list.IsIgnored(a.Get()) || list.IsIgnored(b.Get()));

  group->SetType(ItemType::Category);
  list.SetIgnored(group.Get(), true, path);
  EXPECT_EQ(Records(), L"--0");
  EXPECT_FALSE(list.SetIgnored(a.Get(), true, appData.Path(L"absent\\x.ini")));
}

TEST_F(IgnoreList, StartsAfreshFromTheRecordsAtEachLoad) {
  list.SetIgnored(a.Get(), true, path);
  list.SetSoftIgnore(b.Get(), path, true);
  EXPECT_EQ(list.LoadIgnoreState(a.Get()), CIgnoreList::kNoRecord);

  ASSERT_TRUE(store.LoadIni());
  EXPECT_FALSE(list.IsIgnored(a.Get()));
  EXPECT_EQ(list.LoadIgnoreState(a.Get()), 1);
  EXPECT_TRUE(list.IsIgnored(a.Get()));
  EXPECT_EQ(list.LoadIgnoreState(b.Get()), CIgnoreList::kNoRecord);
  EXPECT_EQ(list.GetSoftIgnore(b.Get()), 1);
  EXPECT_EQ(list.GetSoftIgnore(a.Get()), CIgnoreList::kNoRecord);
}

// An item that missed its record would be selected for cleaning against the user's wish.
// Pins a mend: the list and the reload share one lock.
TEST_F(IgnoreList, NeverSeesTheReaderHalfwayThroughAReload) {
  list.SetIgnored(a.Get(), true, path);
  ASSERT_TRUE(store.LoadIni());
  std::atomic<bool> isReloading = true;
  const win::UniqueHandle thread = win::StartThread([&] {
    for (int round = 0; round < 50; ++round) store.LoadIni();
    isReloading = false;
  });
  int misses = 0;
  while (isReloading) misses += list.LoadIgnoreState(a.Get()) != 1;
  ASSERT_EQ(WaitForSingleObject(thread.get(), kPatienceMs), WAIT_OBJECT_0);
  EXPECT_EQ(misses, 0);
}

}  // namespace
}  // namespace tidex::test
