#include <gtest/gtest.h>

#include "core/threads/PostMsgHelper.h"
#include "core/threads/SwitchMainThreadHelper.h"
#include "core/threads/UIThreadWindow.h"
#include "support/ItemBuilder.h"
#include "support/MessagePump.h"
#include "win/Format.h"
#include "win/ScopeExit.h"
#include "win/Thread.h"

namespace tidex::test {
namespace {

using Mode = CSwitchMainThreadHelper::Mode;
constexpr auto kKind = DATA_CALLBACK_TYPE::CleanItem;

struct Listener final : IUIDataCallback {
  void OnBegin(DATA_CALLBACK_TYPE, IItem* item, LONGLONG value1, LONGLONG value2) override {
    heard += win::Format(L"+%s,%I64d,%I64d", item ? item->GetId() : L"", value1, value2);
    thread = GetCurrentThreadId();
    if (onBegin) onBegin();
  }
  void OnEnd(DATA_CALLBACK_TYPE, IItem*, LONGLONG, LONGLONG) override {
    heard += L'-';
    if (onEnd) onEnd();
  }

  std::wstring heard;
  DWORD thread = 0;
  std::function<void()> onBegin;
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

// Pins a mend: a listener that is gone is not called.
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

// Pins a mend: a listener that disconnects the proxy, as a host that ends the page from a listener's modal loop does,
// ends the fan-out under way, in either mode.
class DisconnectInAFanOut : public testing::TestWithParam<Mode> {};

TEST_P(DisconnectInAFanOut, ReachesNoListenerAfterIt) {
  const auto proxy = win::MakeCom<CSwitchMainThreadHelper>(GetParam());
  Listener first;
  Listener disconnecting;
  Listener last;
  disconnecting.onEnd = [&] { proxy->Disconnect(); };
  for (Listener* listener : {&first, &disconnecting, &last}) proxy->AddListener(kKind, listener);

  proxy->OnEnd(kKind, nullptr, 0, 0);
  proxy->OnEnd(kKind, nullptr, 0, 0);
  PumpPending();
  EXPECT_EQ(first.heard, L"-");
  EXPECT_EQ(disconnecting.heard, L"-");
  EXPECT_EQ(last.heard, L"");
}

INSTANTIATE_TEST_SUITE_P(Modes, DisconnectInAFanOut, testing::Values(Mode::Sending, Mode::Posting),
                         [](const auto& info) { return info.param == Mode::Sending ? "Sending" : "Posting"; });

// Returns when a message has come into this thread's queue since the last look at it, without handling it.
void AwaitArrival() {
  MsgWaitForMultipleObjects(0, nullptr, FALSE, kPatienceMs, QS_POSTMESSAGE | QS_SENDMESSAGE);
}

// Handles only sent messages, as a window's end does that waits for its worker, until the thread has ended.
bool HearOnlySentMessagesUntilEnded(HANDLE thread) {
  const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
  while (WaitForSingleObject(thread, 0) != WAIT_OBJECT_0) {
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    MsgWaitForMultipleObjects(1, &thread, FALSE, static_cast<DWORD>(deadline - now), QS_SENDMESSAGE);
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  return true;
}

// A sending proxy, its listener, and a worker that reports a begin and an end through it.
struct Stage {
  // The proxy is made on the calling thread, whose window it reports to.
  void Listen(CUIThreadWindow& window = CUIThreadWindow::GetInstance()) {
    proxy = win::MakeCom<CSwitchMainThreadHelper>(Mode::Sending, window);
    proxy->AddListener(kKind, &listener);
  }

  void StartWorker() {
    worker = win::StartThread([proxy = proxy, item = BuildItem({L"a"})] {
      proxy->OnBegin(kKind, item.Get(), 1, 2);
      proxy->OnEnd(kKind, item.Get(), 0, 0);
    });
  }

  // Returns when the worker's first report waits in this thread's queue, unheard.
  void StartWorkerAndAwaitReport() {
    GetQueueStatus(QS_POSTMESSAGE | QS_SENDMESSAGE);  // forgets what came before
    StartWorker();
    AwaitArrival();
  }

  // Before the dialog's loop runs, the report waits in the queue, and then another thread sends what ends the dialog.
  void EndMeanwhile(HWND dialog) {
    StartWorkerAndAwaitReport();
    GetQueueStatus(QS_POSTMESSAGE | QS_SENDMESSAGE);
    ender = win::StartThread([dialog] { SendMessageW(dialog, WM_COMMAND, IDOK, 0); });
    AwaitArrival();
  }

  ~Stage() {
    if (proxy) proxy->Disconnect();  // lets a worker go that a fault left waiting
    for (const HANDLE thread : {worker.get(), ender.get()}) {
      if (thread) WaitForSingleObject(thread, kPatienceMs);
    }
    PumpPending();
  }

  std::unique_ptr<CUIThreadWindow> ownWindow;  // of a thread that stood in for the UI thread; outlives the worker
  Listener listener;
  ComPtr<CSwitchMainThreadHelper> proxy;
  win::UniqueHandle worker;
  win::UniqueHandle ender;
};

thread_local Stage* t_dialogStage = nullptr;

LRESULT CALLBACK StageOnDialogMade(int code, WPARAM wParam, LPARAM lParam) {
  const auto* const message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && message->message == WM_INITDIALOG && t_dialogStage) {
    std::exchange(t_dialogStage, nullptr)->EndMeanwhile(message->hwnd);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void RunModalEndedMeanwhile(Stage& stage, const std::function<void()>& modal) {
  stage.Listen();
  t_dialogStage = &stage;
  const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROCRET, StageOnDialogMade, nullptr, GetCurrentThreadId());
  modal();
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(t_dialogStage, nullptr) << "no dialog was made";
  t_dialogStage = nullptr;
}

INT_PTR CALLBACK EndsOnCommand(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND) EndDialog(dialog, LOWORD(wParam));
  return message == WM_INITDIALOG || message == WM_COMMAND;
}

struct Situation {
  const char* name;
  void (*run)(Stage& stage);
  const wchar_t* heard;  // the whole of what the listener hears, in order
};

void PrintTo(const Situation& situation, std::ostream* out) {
  *out << situation.name;
}

// Pins a mend: a report in sending mode is heard wherever a sent message would be, and its worker comes back.
const Situation kSituations[] = {
    {"ModalDialogEndedMeanwhile",
     [](Stage& stage) {
       RunModalEndedMeanwhile(stage, [] {
         alignas(DWORD) static const struct {
           DLGTEMPLATE dialog;
           WORD menu, windowClass, title;
         } kTemplate{{.style = WS_POPUP | WS_CAPTION, .cx = 100, .cy = 40}, 0, 0, 0};
         EXPECT_EQ(DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &kTemplate.dialog, nullptr, EndsOnCommand, 0),
                   IDOK);
       });
     },
     L"+a,1,2-"},
    {"MessageBoxEndedMeanwhile",
     [](Stage& stage) {
       RunModalEndedMeanwhile(stage, [] { EXPECT_EQ(MessageBoxW(nullptr, L"", L"", MB_OK), IDOK); });
     },
     L"+a,1,2-"},
    {"WaitThatHandlesOnlySentMessages",
     [](Stage& stage) {
       stage.Listen();
       stage.StartWorker();
       EXPECT_TRUE(HearOnlySentMessagesUntilEnded(stage.worker.get()));
     },
     L"+a,1,2-"},
    {"InsideASendToAThreadWhoseAnswerWaitsForTheReport",
     [](Stage& stage) {
       stage.Listen();
       std::unique_ptr<CUIThreadWindow> window;
       const win::CEvent made(win::EventReset::Manual);
       const win::CEvent done(win::EventReset::Manual);
       const auto other = win::StartThread([&] {
         window = CUIThreadWindow::MakeForCurrentThread();
         made.Set();
         static_cast<void>(PumpUntil([&] { return done.Wait(0); }));
         window.reset();
       });
       const win::ScopeExit ended([&] {
         done.Set();
         WaitForSingleObject(other.get(), kPatienceMs);
       });
       ASSERT_TRUE(made.Wait(kPatienceMs));
       const win::CEvent heard(win::EventReset::Manual);
       stage.listener.onBegin = [&] { heard.Set(); };
       stage.StartWorker();
       bool answered = false;
       EXPECT_TRUE(window->Send([&] { answered = heard.Wait(kPatienceMs); }));
       EXPECT_TRUE(answered);
       stage.listener.onBegin = nullptr;
     },
     L"+a,1,2-"},
    {"UIThreadEndsWithTheReportPending",
     [](Stage& stage) {
       const auto ui = win::StartThread([&] {
         stage.ownWindow = CUIThreadWindow::MakeForCurrentThread();
         stage.Listen(*stage.ownWindow);
         stage.StartWorkerAndAwaitReport();
       });
       ASSERT_EQ(WaitForSingleObject(ui.get(), kPatienceMs), WAIT_OBJECT_0);
     },
     L""},
    {"DisconnectWhileTheWorkerWaits",
     [](Stage& stage) {
       stage.Listen();
       stage.StartWorkerAndAwaitReport();
       stage.proxy->Disconnect();
       EXPECT_EQ(WaitForSingleObject(stage.worker.get(), kPatienceMs), WAIT_OBJECT_0);
       stage.proxy.Reset();  // the dialog lets it go before the wake-up comes
     },
     L""},
};

class SendingModeReport : public testing::TestWithParam<Situation> {};

TEST_P(SendingModeReport, IsHeardOnceWhereASentMessageWouldBeAndItsWorkerComesBack) {
  Stage stage;
  GetParam().run(stage);
  ASSERT_TRUE(stage.worker);
  EXPECT_TRUE(HearOnlySentMessagesUntilEnded(stage.worker.get()));
  PumpPending();
  EXPECT_EQ(stage.listener.heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Situations, SendingModeReport, testing::ValuesIn(kSituations),
                         [](const auto& info) { return std::string(info.param.name); });

// Pins a mend: a receiver that is gone is not called.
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
