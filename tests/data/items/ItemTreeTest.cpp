#include <gtest/gtest.h>

#include <map>

#include "data/components/ComponentBase.h"
#include "data/items/ItemOrder.h"
#include "data/items/ItemProperties.h"
#include "data/items/RootItem.h"
#include "support/ItemBuilder.h"
#include "support/ReportRecorder.h"
#include "win/Thread.h"

namespace tidex::test {
namespace {

using enum ItemType;

// Finds what it is told to find. Ids say how a clean goes: "held", "throws", "leaves..." (its parent).
struct ScriptedComponent final : CComponentBase {
  struct Finding {
    LONGLONG size;
    bool checked = true;
    bool installed = true;
  };

  bool LoadEngine() override { return loads; }
  bool ScanItem(IItem* item, LONGLONG* count, LONGLONG* size, const CancelFlag*) override {
    const auto found = findings.find(item->GetId());
    if (found == findings.end()) return false;
    *count = 1;
    *size = found->second.size;
    item->SetCheck(found->second.checked, FALSE);
    CItemBase::From(item)->SetInstalled(found->second.installed);
    CItemBase::From(item)->SetEngineHandle(this);
    if (HasItemId(item, L"stops")) cancel = TRUE;
    return false;
  }
  HRESULT CleanItem(IItem* item, BOOL* removed) override {
    if (HasItemId(item, L"throws")) throw std::bad_alloc();
    if (HasItemId(item, L"held")) return kItemHeld;
    if (std::wstring_view(item->GetId()).starts_with(L"leaves")) {
      item->GetParent()->RemoveChild(item);
      *removed = TRUE;
    }
    return S_OK;
  }
  HRESULT TerminateAndCleanItem(IItem* item, BOOL* removed) override { return CleanItem(item, removed); }
  void ReleaseItemHandle(IItem*) override { ++releases; }
  void UnloadEngine() override { ++unloads; }

  std::map<std::wstring, Finding> findings;
  bool loads = true;
  int releases = 0;
  int unloads = 0;
  CancelFlag cancel = FALSE;
};

class ItemTree : public testing::Test {
 protected:
  // A group of found and checked items, after its scan.
  ComPtr<CItemBase> ScannedGroup(std::initializer_list<ComPtr<CItemBase>> items) {
    for (const auto& item : items) m_component->findings[item->GetId()] = {1};
    auto group = BuildItem({L"g", Group}, items);
    group->Scan(m_component.Get(), nullptr, nullptr);
    return group;
  }

  const ComPtr<ScriptedComponent> m_component = win::MakeCom<ScriptedComponent>();
  const ComPtr<CReportRecorder> m_reports = win::MakeCom<CReportRecorder>();
};

TEST_F(ItemTree, AScanSumsTheChildrenAndDerivesTheStatesAfresh) {
  const auto absent = BuildItem({L"absent"});
  const auto found = BuildItem({L"found", Group}, {BuildItem({L"a"}), BuildItem({L"b"})});
  const auto missing = BuildItem({L"missing", Group}, {absent});
  const auto off = BuildItem({.id = L"off", .type = Group, .scannable = false}, {BuildItem({L"a"})});
  const auto category = BuildItem({L"c", Category}, {found, missing, off});
  m_component->findings = {{L"a", {1LL << 32}}, {L"b", {5, false}}, {L"absent", {0, true, false}}};

  category->Scan(m_component.Get(), nullptr, nullptr);
  found->AccountCleanedSize(5);
  category->Scan(m_component.Get(), m_reports.Get(), nullptr);

  EXPECT_EQ(m_reports->Trace(),
            L"+101:c +101:found +101:a -101:a +101:b -101:b -101:found "
            L"+101:missing +101:absent -101:absent -101:missing +101:off -101:off -101:c");
  EXPECT_EQ(m_component->releases, 3);
  EXPECT_EQ(category->GetSize(), (1LL << 32) + 5);
  EXPECT_EQ(category->GetCleanedSize(), 0);
  EXPECT_TRUE(category->GetCheck() && found->GetCheck() && found->IsInstalled());
  EXPECT_FALSE(missing->IsInstalled() || missing->GetCheck() || absent->GetCheck() || off->GetCheck());
}

TEST_F(ItemTree, ACancelledScanCountsOnlyWhatItVisited) {
  const auto category = BuildItem({L"c", Category}, {BuildItem({L"stops"}), BuildItem({L"b"})});
  m_component->findings = {{L"stops", {3, false}}, {L"b", {5}}};
  category->Scan(m_component.Get(), m_reports.Get(), &m_component->cancel);
  EXPECT_EQ(m_reports->Trace(), L"+101:c +101:stops -101:stops -101:c");
  EXPECT_EQ(category->GetSize(), 3);
  EXPECT_FALSE(category->GetCheck());
}

TEST_F(ItemTree, ARootScansWithItsOwnComponentAndUnloadsItAtItsEnd) {
  auto root = win::MakeCom<CRootItem>(m_component);
  root->AddChild(BuildItem({L"a"}).Get());
  m_component->findings[L"a"] = {7};
  m_component->loads = false;
  EXPECT_EQ(root->Scan(nullptr, nullptr, nullptr), E_FAIL);
  m_component->loads = true;
  EXPECT_EQ(root->Scan(nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(root->GetSize(), 7);

  const ComPtr<IItem> survivor = root->HoldChild(0);
  CItemBase::From(survivor.Get())->SetParent(root.Get());
  root.Reset();
  EXPECT_FALSE(m_component->IsLoaded());
  EXPECT_EQ(survivor->GetParent(), nullptr);
  EXPECT_FALSE(survivor->IsProcessRunning());

  const auto neverLoaded = win::MakeCom<ScriptedComponent>();
  win::MakeCom<CRootItem>(neverLoaded).Reset();
  EXPECT_EQ(neverLoaded->unloads, 1) << "pins a mend: a component that never loaded lets go of its items too";
}

TEST_F(ItemTree, AnUncheckedGroupAnswersHeldOnlyWhenAChildIsHeld) {
  for (const auto& [child, result] : {std::pair(L"held", 0xFFFFFFFFC0001000), std::pair(L"free", 0xFFFFFFFFC0001001)}) {
    const auto group = ScannedGroup({BuildItem({child})});
    group->SetCheck(FALSE, FALSE);
    group->Clean(m_reports.Get(), nullptr, nullptr);
    EXPECT_EQ(m_reports->ResultOf(L"g"), static_cast<LONGLONG>(result));
  }
}

TEST_F(ItemTree, ACleanVisitsEveryInstalledChildOnceWhateverTheOthersDo) {
  const auto absent = BuildItem({L"absent"});
  const auto group = ScannedGroup(
      {BuildItem({L"leaves1"}), BuildItem({L"leaves2"}), BuildItem({L"throws"}), absent, BuildItem({L"z"})});
  absent->SetInstalled(false);
  group->AddChild(nullptr);  // pins a mend: a null child is not appended
  EXPECT_EQ(group->CleanContainer(m_reports.Get(), nullptr, nullptr), S_OK);
  group->Clean(m_reports.Get(), nullptr, nullptr);
  EXPECT_EQ(m_reports->Trace(),
            L"+201:g +201:leaves1 -201:leaves1 +201:leaves2 -201:leaves2 +201:throws -201:throws +201:z -201:z -201:g");
  EXPECT_EQ(m_reports->ResultOf(L"throws"), E_OUTOFMEMORY);
  EXPECT_EQ(IdsOf(group->GetChildren()), L"throws absent z");
}

TEST_F(ItemTree, TerminateAndCleanLeavesUncheckedItemsAndKeepsTheResultsApart) {
  const auto unchecked = BuildItem({L"leaves-unchecked"});
  const auto group = ScannedGroup({BuildItem({L"leaves"}), unchecked, BuildItem({L"held"})});
  unchecked->SetCheck(FALSE, FALSE);
  EXPECT_EQ(group->TerminateAndClean(m_reports.Get(), nullptr, nullptr), S_OK);
  EXPECT_EQ(m_reports->ResultOf(L"held", DATA_CALLBACK_TYPE::TerminateAndCleanItem), kItemHeld);
  EXPECT_EQ(IdsOf(group->GetChildren()), L"leaves-unchecked held");
}

// Pins a mend: 64-bit amounts change under the item's lock, so no thread reads them torn.
TEST_F(ItemTree, CleanedAmountsReachEveryAncestorWholeFromAnyThread) {
  constexpr LONGLONG kStep = 0x1'0000'0001;  // a torn read has two different halves
  constexpr int kSteps = 20000;
  const auto item = BuildItem({.id = L"a", .size = 2 * kSteps * kStep});
  const auto root = BuildItem({L"r", Root}, {BuildItem({L"g", Group}, {item})});
  const auto account = [&] {
    for (int step = 0; step < kSteps; ++step) {
      item->AccountCleanedSize(kStep);
      ASSERT_EQ(root->GetCleanedSize() % kStep, 0);
    }
  };
  const auto other = win::StartThread(account);
  account();
  WaitForSingleObject(other.get(), INFINITE);
  EXPECT_EQ(item->GetSize(), 0);
  EXPECT_EQ(root->GetCleanedSize(), 2 * kSteps * kStep);
  EXPECT_EQ(root->GetSize(), -root->GetCleanedSize());
}

// Pins a mend: a VT_BOOL is read as the 16 bits that are written.
TEST(ItemProperties, ABooleanIsReadAsSixteenBits) {
  const auto item = BuildItem({.id = L"a", .count = 0x1'0000'0007});
  VARIANT value{};
  value.vt = VT_BOOL;
  value.lVal = 0x7FFF0000;
  item->SetProperty(ItemProperty::Scannable, &value);
  EXPECT_FALSE(IsItemScannable(item.Get()));
  value.vt = VT_I4;
  item->SetProperty(ItemProperty::IsCloud, &value);
  EXPECT_TRUE(IsCloudItem(item.Get()));
  item->GetProperty(ItemProperty::ShownCount, &value);
  EXPECT_EQ(value.lVal, 7);
}

struct PluginItem final : CItemBase {
  HRESULT STDMETHODCALLTYPE GetProperty(ItemProperty id, VARIANT* value) override {
    if (id == ItemProperty::IsPlugin) value->boolVal = TRUE;
    return CItemBase::GetProperty(id, value);
  }
};

// Pins a mend with its pinned plug-ins: a plug-in goes first, two of them are equal.
TEST(ItemOrder, RanksByStateAndThenByWeightAndKeepsEqualsInPlace) {
  using enum ItemUnit;
  const auto category =
      BuildItem({L"c", Category},
                {BuildItem({.id = L"off1", .size = 1, .scannable = false}),
                 BuildItem({.id = L"off2", .size = 9, .scannable = false}),
                 BuildItem({.id = L"absent", .size = 1LL << 40, .installed = false, .pinned = true}),
                 BuildItem({.id = L"unchecked", .size = 1LL << 40, .checked = false}),
                 BuildItem({.id = L"few", .count = 1, .size = 5}), BuildItem({.id = L"many", .count = 2, .size = 5}),
                 BuildItem({.id = L"tie1", .size = 1048575}), BuildItem({.id = L"tie2", .unit = Entries, .count = 100}),
                 BuildItem({.id = L"tie3", .unit = SoftwareBytes, .size = 1048575}),
                 BuildItem({.id = L"pieces", .unit = Pieces, .count = 9}),
                 BuildItem({.id = L"pinned", .size = 9, .pinned = true}),
                 BuildItem<PluginItem>({.id = L"plugin1", .checked = false, .pinned = true}),
                 BuildItem<PluginItem>({.id = L"plugin2", .size = 9, .pinned = true})});
  category->SortChildren(FALSE, nullptr);
  EXPECT_EQ(IdsOf(category->GetChildren()),
            L"plugin1 plugin2 pinned pieces tie1 tie2 tie3 many few unchecked absent off1 off2");
}

TEST(ItemOrder, BySizeIsAscendingAndReachesTheGrandchildren) {
  const auto group =
      BuildItem({L"g", Group}, {BuildItem({.id = L"big", .size = 9}), BuildItem({.id = L"many", .count = 2, .size = 5}),
                                BuildItem({.id = L"few", .count = 1, .size = 5})});
  BuildItem({L"c", Category}, {group})->SortChildren(TRUE, nullptr);
  EXPECT_EQ(IdsOf(group->GetChildren()), L"few many big");
}

}  // namespace
}  // namespace tidex::test
