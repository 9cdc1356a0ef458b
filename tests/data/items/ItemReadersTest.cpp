#include <gtest/gtest.h>

#include "data/items/ItemAmounts.h"
#include "data/items/ItemProperties.h"
#include "support/ItemBuilder.h"

namespace tidex::test {
namespace {

using enum ItemType;

TEST(ItemReaders, NullAndSilentItemsHaveTheirOwnDefaults) {
  const auto silent = BuildItem({L"a"});
  EXPECT_EQ(GetSoftClass(silent.Get()), SoftClass::None);
  EXPECT_EQ(GetSoftClass(nullptr), SoftClass::Rogue);
  EXPECT_EQ(GetSoftRiskFlags(silent.Get()), 0);
  EXPECT_EQ(GetSoftRiskFlags(nullptr), 1);
  EXPECT_EQ(GetSoftAdviceKind(nullptr), 1);
  EXPECT_EQ(GetPluginCompany(silent.Get()), L"");
  EXPECT_EQ(GetMinSoftClass(BuildItem({L"c", Category}).Get()), SoftClass::Keep);
  EXPECT_EQ(GetMinSoftClass(BuildItem({L"c", Category}, {silent}).Get()), SoftClass::None);
  EXPECT_EQ(GetMinPluginGroupIndex(nullptr), 5);
}

TEST(ItemReaders, TheMostPressingPluginGroupIsOneWithChildren) {
  const auto filled = BuildItem({L"701_3", Group}, {BuildItem({L"p"})});
  const auto category = BuildItem(
      {L"701", Category}, {BuildItem({L"701_1", Group}), filled, BuildItem({L"701_5", Group}, {BuildItem({L"q"})})});
  EXPECT_EQ(GetMinPluginGroupIndex(category.Get()), 3);
  filled->ClearChildren();
  EXPECT_EQ(GetMinPluginGroupIndex(category.Get()), 4);
}

TEST(ItemAmounts, TheUnitChoosesBetweenCountAndSize) {
  const struct {
    ItemUnit unit;
    LONGLONG count, size, amount;
  } cases[] = {{ItemUnit::Bytes, 5, 100, 100},
               {ItemUnit::Bytes, 5, 0, 5},
               {ItemUnit::Entries, 5, 100, 5},
               {ItemUnit::Pieces, -2, 100, 0},
               {ItemUnit::SoftwareBytes, 1, 70, 70}};
  for (const auto& [unit, count, size, amount] : cases) {
    EXPECT_EQ(GetItemAmount(BuildItem({L"a", Item, unit, count, size}).Get()), amount);
  }
}

TEST(ItemAmounts, AGroupIsJudgedByItsChildren) {
  const auto checked = BuildItem({.id = L"a", .size = 3});
  const auto group = BuildItem({.id = L"g", .type = Group, .size = 7},
                               {checked, BuildItem({.id = L"b", .size = 4, .checked = false})});
  EXPECT_EQ(SumItemAmount(group.Get(), false), 7);
  EXPECT_EQ(SumItemAmount(group.Get(), true), 3);
  EXPECT_TRUE(HasCheckedContent(group.Get()));
  EXPECT_TRUE(HasCheckedContent(checked.Get())) << "pins a mend: a childless item is its own content";

  checked->AccountCleanedSize(3);
  bool hasContent = true;
  EXPECT_TRUE(IsItemSelectedToClean(group.Get(), &hasContent));
  EXPECT_FALSE(hasContent);
  EXPECT_TRUE(HasItemAmount(checked.Get()));
  EXPECT_FALSE(IsItemCleanable(checked.Get(), true));
  EXPECT_TRUE(IsItemCleanable(checked.Get(), false));
  EXPECT_TRUE(IsItemCleanable(BuildItem({.id = L"c", .type = Category, .installed = false}).Get(), true));
  EXPECT_TRUE(IsItemCleanable(BuildItem({.id = L"701_5", .type = Group, .installed = false}).Get(), true));
}

TEST(ItemAmounts, SelectionDependsOnTheCategory) {
  const struct {
    const wchar_t* category;
    ItemFields item;
    bool childChecked, selected, listedOnceCleaned;
  } cases[] = {
      {L"101", {L"bytes", Group, ItemUnit::Bytes, 0, 9}, true, true, true},
      {L"101", {L"unchecked", Group, ItemUnit::Bytes, 1, 9, false}, true, false, false},
      {L"101", {L"absent", Group, ItemUnit::Bytes, 1, 9, true, false}, true, false, false},
      {L"201", {L"traces", Group, ItemUnit::Entries, 2}, true, true, true},
      {L"201", {L"size only", Group, ItemUnit::Entries, 0, 9}, true, false, false},
      {L"601", {L"empty program", Item, ItemUnit::SoftwareBytes}, false, true, true},
      {L"701", {L"701_2", Group, ItemUnit::Pieces, 1}, true, true, true},
      {L"701", {L"701_3", Group, ItemUnit::Pieces, 0}, true, false, false},
      {L"701", {L"701_4", Group, ItemUnit::Pieces, 1}, false, false, true},
      {L"701", {L"701_5", Group, ItemUnit::Pieces, 1}, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.item.id));
    const auto item = BuildItem(c.item, {BuildItem({.id = L"child", .checked = c.childChecked})});
    const auto category = BuildItem({c.category, Category}, {item});
    EXPECT_EQ(IsItemSelectedToClean(item.Get()), c.selected);
    item->AccountCleanedCount(c.item.count);
    item->AccountCleanedSize(c.item.size);
    EXPECT_EQ(IsItemInCleanResult(item.Get()), c.listedOnceCleaned);
  }
  EXPECT_FALSE(IsItemSelectedToClean(BuildItem({L"orphan", Item, ItemUnit::Entries, 2}).Get()));
}

}  // namespace
}  // namespace tidex::test
