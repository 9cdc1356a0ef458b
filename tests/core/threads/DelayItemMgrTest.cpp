#include "core/threads/DelayItemMgr.h"

#include <gtest/gtest.h>

#include "support/ItemBuilder.h"
#include "support/MessagePump.h"
#include "win/Format.h"

namespace tidex::test {
namespace {

using Kind = DATA_CALLBACK_TYPE;

struct Owner final : IDelayItemMgrCallback {
  void OnDelayItem(bool begin, Kind kind, IItem* item, LONGLONG, LONGLONG) override {
    heard += win::Format(L"%s%d%s ", begin ? L"+" : L"-", kind, item ? item->GetId() : L"");
    if (afterNext) std::exchange(afterNext, nullptr)();
  }

  std::wstring heard;
  std::function<void()> afterNext;
};

class DelayItemMgr : public testing::Test {
 protected:
  DelayItemMgr() {
    m_queue.Clear();
    m_queue.SetOwner(&m_owner);
    m_queue.SetInterval(0);
  }

  // No pause follows the end of a scan, so the worker takes none into the next test.
  ~DelayItemMgr() override {
    m_owner.heard.clear();
    Push(false, Kind::Scan);
    ExpectToHear(L"-100 ");
  }

  bool Push(bool begin, Kind kind, const ComPtr<CItemBase>& item = {}) {
    return m_queue.Push(begin, kind, 0, 0, &m_owner, item.Get());
  }
  void ExpectToHear(const std::wstring& records) {
    EXPECT_TRUE(PumpUntil([&] { return m_owner.heard.size() >= records.size(); }));
    EXPECT_EQ(m_owner.heard, records);
  }

  CDelayItemMgr& m_queue = CDelayItemMgr::GetInstance();
  Owner m_owner;
};

TEST_F(DelayItemMgr, TakesScannedItemsOnlyDuringAScanAndOnlyFromItsOwner) {
  Owner foreign;
  EXPECT_FALSE(Push(true, Kind::ScanItem, BuildItem({L"early"})));
  EXPECT_TRUE(Push(true, Kind::Scan));
  EXPECT_TRUE(Push(false, Kind::ScanItem, BuildItem({L"a"})));  // the queue holds the only reference
  EXPECT_FALSE(m_queue.Push(false, Kind::ScanItem, 0, 0, &foreign, nullptr));
  EXPECT_TRUE(Push(false, Kind::Scan));
  EXPECT_FALSE(Push(true, Kind::ScanItem, BuildItem({L"late"})));
  EXPECT_TRUE(Push(true, Kind::CleanItem, BuildItem({L"b"})));
  ExpectToHear(L"+100 -101a -100 +201b ");
}

// Pins a mend: only the very record delivered leaves the queue.
TEST_F(DelayItemMgr, ARecordPushedAfterClearInsideADeliveryIsDelivered) {
  m_owner.afterNext = [this] {
    m_queue.Clear();
    Push(true, Kind::Scan);
  };
  Push(false, Kind::Scan);
  Push(true, Kind::Clean);
  ExpectToHear(L"-100 +100 ");
}

// Pins two mends: a record of an owner that is gone is dropped, and a new owner lets go the start event that such an
// owner can no longer signal.
TEST_F(DelayItemMgr, DropsTheRecordsOfAnOwnerThatIsReplacedOrGone) {
  m_queue.EnsureEvent();  // and nobody signals it
  Owner replaced;
  auto gone = std::make_unique<Owner>();
  for (Owner* owner : {&replaced, gone.get()}) {
    m_queue.SetOwner(owner);
    ASSERT_TRUE(m_queue.Push(true, Kind::Clean, 0, 0, owner, nullptr));
  }
  gone.reset();
  m_queue.Append({.kind = Kind::Clean, .owner = &m_owner});
  m_queue.SetOwner(&m_owner);
  ExpectToHear(L"-200 ");
  EXPECT_EQ(replaced.heard, L"");
}

// Pins a mend: the start event is made, signalled and closed under the lock.
TEST_F(DelayItemMgr, TheStartEventHoldsOneDeliveryUntilItIsSignalled) {
  m_owner.afterNext = [this] { m_queue.EnsureEvent(); };
  Push(true, Kind::Clean);
  Push(true, Kind::CleanItem);
  Push(false, Kind::Clean);
  ExpectToHear(L"+200 ");
  PumpPast(100);
  EXPECT_EQ(m_owner.heard, L"+200 ");
  m_queue.SignalEvent();
  ExpectToHear(L"+200 +201 -200 ");
}

// With an interval longer than the test's patience, a record arrives only when the one before it had no full pause.
TEST_F(DelayItemMgr, HurriesToACategorysEndAndPastWhatWasNotFound) {
  m_queue.SetInterval(2 * kPatienceMs);
  const auto absent = BuildItem({.id = L"absent", .installed = false});
  Push(true, Kind::CleanItem, absent);
  Push(false, Kind::CleanItem, absent);
  ExpectToHear(L"+201absent -201absent ");

  // Nothing is delivered before the loop runs again, so the category's end is queued by then.
  m_owner.heard.clear();
  Push(false, Kind::CleanItem, BuildItem({L"a"}));
  Push(false, Kind::CleanItem, BuildItem({L"b"}));
  Push(false, Kind::CleanItem, BuildItem({.id = L"c", .type = ItemType::Category}));
  m_owner.afterNext = [this] {
    m_owner.afterNext = [this] { m_owner.afterNext = [this] { m_queue.SetInterval(0); }; };
  };
  ExpectToHear(L"-201a -201b -201c ");
}

}  // namespace
}  // namespace tidex::test
