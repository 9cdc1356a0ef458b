#include "core/threads/XThread.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "support/MessagePump.h"
#include "win/Sync.h"

namespace tidex::test {
namespace {

using testing::ElementsAre;

struct BlockingJob : IThreadCallback {
  void OnThreadRun(void* parameter) override {
    parameters.push_back(parameter);
    hadApartment = CoInitializeEx(nullptr, COINIT_MULTITHREADED) == RPC_E_CHANGED_MODE;
    started.Set();
    mayEnd.Wait(kPatienceMs);
    if (throws) throw std::runtime_error("job failed");
  }

  std::vector<void*> parameters;
  bool hadApartment = false;
  bool throws = false;
  win::CEvent started;
  win::CEvent mayEnd{win::EventReset::Manual};
};

// Pins a mend: the busy flag is claimed by the request, so a second one cannot overwrite the first.
TEST(XThread, RefusesASecondRequestUntilTheFirstHasRun) {
  BlockingJob job;
  CXThread thread;
  int first, second, third;
  EXPECT_TRUE(thread.Start(&first, &job));
  EXPECT_FALSE(thread.Start(&second, &job));
  EXPECT_FALSE(thread.WaitUntilIdle(0));
  job.mayEnd.Set();
  ASSERT_TRUE(thread.WaitUntilIdle(kPatienceMs));

  EXPECT_TRUE(thread.Start(&third, nullptr));
  EXPECT_TRUE(thread.Shutdown(kPatienceMs));
  EXPECT_THAT(job.parameters, ElementsAre(&first, &third));
  EXPECT_TRUE(job.hadApartment);
}

// Pins mends: a failed start answers false and leaves the busy flag clear.
TEST(XThread, IsNotBusyAfterAStartThatFailed) {
  BlockingJob job;
  CXThread thread;
  EXPECT_TRUE(thread.Shutdown());
  EXPECT_FALSE(thread.Init(&job));
  EXPECT_FALSE(thread.Start(nullptr, &job));
  EXPECT_FALSE(thread.IsBusy());
}

TEST(XThread, ServesNoRequestAfterARunThrew) {
  BlockingJob job;
  job.throws = true;
  job.mayEnd.Set();
  CXThread thread;
  ASSERT_TRUE(thread.Start(nullptr, &job));
  ASSERT_TRUE(thread.WaitUntilIdle(kPatienceMs));
  EXPECT_FALSE(thread.Start(nullptr, &job));
}

// Pins a mend: what a run uses lives until it ends, even past the shutdown's time-out.
TEST(XThread, KeepsItsOwnerAliveThroughARunThatOutlastsTheShutdown) {
  struct Owner final : BlockingJob {
    CXThread thread;
  };
  for (const bool shutDownFirst : {true, false}) {
    const auto destroyed = std::make_shared<win::CEvent>();
    std::shared_ptr<Owner> owner(new Owner, [destroyed](Owner* dying) {
      delete dying;
      destroyed->Set();
    });
    Owner& running = *owner;
    ASSERT_TRUE(owner->thread.Start(nullptr, owner.get(), owner));
    ASSERT_TRUE(owner->started.Wait(kPatienceMs));
    if (shutDownFirst) {
      EXPECT_FALSE(owner->thread.Shutdown(1));
    }
    owner.reset();
    ASSERT_FALSE(destroyed->Wait(0));

    running.mayEnd.Set();
    EXPECT_TRUE(destroyed->Wait(kPatienceMs));
  }
}

}  // namespace
}  // namespace tidex::test
