#include <gtest/gtest.h>

#include "core/threads/PostMsgHelper.h"
#include "core/threads/SwitchMainThreadHelper.h"
#include "core/threads/UIThreadWindow.h"
#include "support/ItemBuilder.h"
#include "support/MessagePump.h"
#include "win/Format.h"
#include "win/Thread.h"

namespace tidex::test {
namespace {

using Mode = CSwitchMainThreadHelper::Mode;
constexpr auto kKind = DATA_CALLBACK_TYPE::CleanItem;

struct Listener final : IUIDataCallback {
  void OnBegin(DATA_CALLBACK_TYPE, IItem* item, LONGLONG value1, LONGLONG value2) override {
    heard += win::Format(L"+%s,%I64d,%I64d", item ? item->GetId() : L"", value1, value2);
    thread = GetCurrentThreadId();
  }
  void OnEnd(DATA_CALLBACK_TYPE, IItem*, LONGLONG, LONGLONG) override {
    heard += L'-';
    if (onEnd) onEnd();
  }

  std::wstring heard;
  DWORD thread = 0;
  std::function<void()> onEnd;
};

TEST(UIThreadWindow, RunsAPostedCallLaterAndThenDestroysIt) {
  auto& window = CUIThreadWindow::GetInstance();
  const auto runs = std::make_shared<int>(0);
  ASSERT_TRUE(window.Post([runs] { ++*runs; }));
  ASSERT_TRUE(window.Post([runs] { throw std::runtime_error("stops at the window"); }));
  EXPECT_EQ(*runs, 0);
  PumpPending();
  EXPECT_EQ(*runs, 1);
  EXPECT_EQ(runs.use_count(), 1);
  EXPECT_EQ(SendMessageW(window.Handle(), WM_UITHREAD_SENDCALL, 0, 0), 0);
}

// Pins a mend: a posted report holds references to its item and proxy.
TEST(SwitchMainThreadHelper, APostedReportKeepsItsItemAndItsProxy) {
  Listener listener;
  {
    const auto proxy = win::MakeCom<CSwitchMainThreadHelper>(Mode::Posting);
    proxy->AddListener(kKind, &listener);
    EXPECT_TRUE(proxy->OnBegin(kKind, BuildItem({L"a"}).Get(), kItemHeld, 1LL << 40));
    EXPECT_TRUE(proxy->OnBegin(DATA_CALLBACK_TYPE::Scan, nullptr, 0, 0));
    EXPECT_TRUE(proxy->OnNotify(DataNotice::SoftIconPackageReplaced, 0, 0));
  }
  EXPECT_EQ(listener.heard, L"");
  PumpPending();
  EXPECT_EQ(listener.heard, L"+a,-1073737728,1099511627776");
}

TEST(SwitchMainThreadHelper, ASentReportHoldsItsThreadUntilTheUIThreadHasHeardIt) {
  Listener listener;
  const auto proxy = win::MakeCom<CSwitchMainThreadHelper>(Mode::Sending);
  proxy->AddListener(kKind, &listener);
  DWORD heardOn = 0;
  const auto worker = win::StartThread([&] {
    proxy->OnBegin(kKind, nullptr, 0, 0);
    heardOn = listener.thread;
  });
  ASSERT_TRUE(PumpUntil([&] { return WaitForSingleObject(worker.get(), 0) == WAIT_OBJECT_0; }));
  EXPECT_EQ(heardOn, GetCurrentThreadId());
}

TEST(SwitchMainThreadHelper, ListenersAreAddedAndRemovedOneRegistrationAtATime) {
  Listener listener;
  const auto proxy = win::MakeCom<CSwitchMainThreadHelper>(Mode::Sending);
  EXPECT_FALSE(proxy->AddListener(kKind, nullptr));
  EXPECT_FALSE(proxy->RemoveListener(kKind, &listener));
  proxy->AddListener(kKind, &listener);
  {
    ScopedListener second;
    second.Listen(proxy.Get(), listener, {kKind});
    proxy->OnEnd(kKind, nullptr, 0, 0);
    EXPECT_EQ(listener.heard, L"--");
  }
  proxy->OnEnd(kKind, nullptr, 0, 0);
  EXPECT_TRUE(proxy->RemoveListener(kKind, &listener));
  proxy->OnEnd(kKind, nullptr, 0, 0);
  EXPECT_EQ(listener.heard, L"---");
}

TEST(SwitchMainThreadHelper, AFanOutStillReachesARemovedListenerButNotADestroyedOne) {
  const auto proxy = win::MakeCom<CSwitchMainThreadHelper>(Mode::Sending);
  Listener first;
  Listener removed;
  auto destroyed = std::make_unique<Listener>();
  destroyed->onEnd = [] { ADD_FAILURE(); };
  for (Listener* listener : {&first, destroyed.get(), &removed}) proxy->AddListener(kKind, listener);
  first.onEnd = [&] {
    proxy->RemoveListener(kKind, &removed);
    destroyed.reset();
  };

  proxy->OnEnd(kKind, nullptr, 0, 0);
  proxy->OnEnd(kKind, nullptr, 0, 0);
  EXPECT_EQ(first.heard, L"--");
  EXPECT_EQ(removed.heard, L"-");
}

TEST(PostMsgHelper, ReachesOnlyAReceiverThatStillLives) {
  struct Receiver final : IPostMsgCallback {
    void OnPostMsg(UINT code, void* data) override { *static_cast<UINT*>(data) += code; }
  };
  UINT sum = 0;
  Receiver living;
  auto& helper = CPostMsgHelper::GetInstance();
  EXPECT_TRUE(helper.Post(&sum, std::make_unique<Receiver>().get()));
  EXPECT_TRUE(helper.Post(&sum, nullptr));
  EXPECT_TRUE(helper.Post(&sum, &living));
  EXPECT_EQ(sum, 0u);
  PumpPending();
  EXPECT_EQ(sum, 1000u);
}

}  // namespace
}  // namespace tidex::test
