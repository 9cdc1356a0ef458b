// The stand-in Wirehop.dll: each request runs on a thread of its own. Any thread.
#include <vector>

#include "FormPost.h"
#include "kit/StandInOptions.h"
#include "win/Strings.h"
#include "win/Sync.h"
#include "win/Thread.h"

namespace wirehop {
namespace {

class CHttpClient final : public IHttpClient {
 public:
  // The last completion may still be returning.
  ~CHttpClient() {
    for (const win::UniqueHandle& thread : m_threads) WaitForSingleObject(thread.get(), INFINITE);
  }

  IHttpRequest* STDMETHODCALLTYPE CreateRequest() override;

  bool Start(std::function<void()> transfer) {
    win::UniqueHandle thread = win::StartThread(std::move(transfer));
    if (!thread) return false;
    if (kit::StandInOptions::Number(L"Wirehop", L"AnswerBeforeSendReturns", FALSE)) {
      WaitForSingleObject(thread.get(), INFINITE);
      return true;
    }
    std::scoped_lock lock(m_lock);
    // Only the transfers still in flight are waited for; the ended ones give their handles back.
    std::erase_if(m_threads,
                  [](const win::UniqueHandle& done) { return WaitForSingleObject(done.get(), 0) == WAIT_OBJECT_0; });
    m_threads.push_back(std::move(thread));
    return true;
  }

 private:
  win::CCriticalSection m_lock;
  std::vector<win::UniqueHandle> m_threads;
};

class CHttpRequest final : public IHttpRequest {
 public:
  explicit CHttpRequest(CHttpClient& client) : m_client(client) {}

  void STDMETHODCALLTYPE SetOption(const char* name, int value) override {
    if (std::string_view(name) == "timeout") m_timeoutMs = value * 1000;
  }
  void STDMETHODCALLTYPE SetCallback(IHttpTaskCallback* callback) override { m_callback = callback; }
  void STDMETHODCALLTYPE AddField(const wchar_t* name, const wchar_t* value) override {
    AppendFormField(m_form, win::ToUtf8(name), win::ToUtf8(value));
  }
  void STDMETHODCALLTYPE AddBytesField(const wchar_t* name, const void* bytes, int length, int, int) override {
    AppendFormField(m_form, win::ToUtf8(name), std::string_view(static_cast<const char*>(bytes), length));
  }

  BOOL STDMETHODCALLTYPE Send(HttpMethod method, const wchar_t* address) override {
    const auto parsed = Address::Parse(address);
    return method == HttpMethod::Post && m_callback && parsed && m_client.Start([this, parsed] { Transfer(*parsed); });
  }

  const HttpAnswer* STDMETHODCALLTYPE GetAnswer() override { return &m_answer; }
  void STDMETHODCALLTYPE Close() override { delete this; }

 private:
  void Transfer(const Address& address) {
    m_response = PostForm(address, m_form, m_timeoutMs);
    m_answer = {m_response.body.data(), static_cast<int>(m_response.body.size()), nullptr};
    m_callback->OnComplete(this, &m_response.status);
  }

  CHttpClient& m_client;
  IHttpTaskCallback* m_callback = nullptr;
  DWORD m_timeoutMs = 30000;
  std::string m_form;
  Response m_response;
  HttpAnswer m_answer{};
};

IHttpRequest* CHttpClient::CreateRequest() {
  return new CHttpRequest(*this);
}

}  // namespace
}  // namespace wirehop

extern "C" IHttpClient* __stdcall HttpInit() {
  return new wirehop::CHttpClient;
}

extern "C" void __stdcall HttpUninit(IHttpClient* client) {
  delete static_cast<wirehop::CHttpClient*>(client);
}
