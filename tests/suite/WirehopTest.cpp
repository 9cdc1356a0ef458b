#include <gmock/gmock.h>
#include <suite/Wirehop.h>

#include "kit/SuitePaths.h"
#include "support/HandleCount.h"
#include "win/Module.h"
#include "win/Sync.h"

namespace tidex::test {
namespace {

struct ClosingCallback final : IHttpTaskCallback {
  void STDMETHODCALLTYPE OnComplete(IHttpRequest* request, const HttpStatus* status) override {
    if (status->state != HttpState::Completed && status->state != HttpState::Failed) return;
    request->Close();
    done.Set();
  }
  win::CEvent done;
};

TEST(Wirehop, EndedTransfersGiveTheirThreadsBack) {
  const HMODULE module = LoadLibraryW(kit::SuitePath(L"Wirehop.dll").c_str());
  ASSERT_TRUE(module);
  IHttpClient* const client = win::GetExport<HttpInitFn>(module, "HttpInit")();
  ClosingCallback callback;
  const auto post = [&] {
    IHttpRequest* const request = client->CreateRequest();
    request->SetOption("timeout", 2);
    request->SetCallback(&callback);
    // Nothing listens there, so the transfer fails at once.
    ASSERT_TRUE(request->Send(HttpMethod::Post, L"http://127.0.0.1:9/query"));
    ASSERT_TRUE(callback.done.Wait(10000));
  };
  post();
  const DWORD handles = CountOpenHandles();
  for (int request = 0; request < 20; ++request) ASSERT_NO_FATAL_FAILURE(post());
  EXPECT_LE(CountOpenHandles(), handles + 2);
  win::GetExport<HttpUninitFn>(module, "HttpUninit")(client);
}

}  // namespace
}  // namespace tidex::test
