// An HTTP client with one request, which the test answers itself on its own thread.
#pragma once

#include <string>

#include "data/cloud/HttpModule.h"
#include "win/Sync.h"

namespace tidex::test {

struct FakeHttp final : IHttpClient, IHttpRequest {
  IHttpRequest* STDMETHODCALLTYPE CreateRequest() override { return this; }
  void STDMETHODCALLTYPE SetOption(const char*, int) override {}
  void STDMETHODCALLTYPE SetCallback(IHttpTaskCallback* callback) override { sink = callback; }
  void STDMETHODCALLTYPE AddField(const wchar_t*, const wchar_t*) override {}
  void STDMETHODCALLTYPE AddBytesField(const wchar_t*, const void*, int, int, int) override {}
  BOOL STDMETHODCALLTYPE Send(HttpMethod, const wchar_t*) override { return starts; }
  const HttpAnswer* STDMETHODCALLTYPE GetAnswer() override { return &answer; }
  void STDMETHODCALLTYPE Close() override { ++closed; }

  void Complete(HttpStatus status, const std::string& body = {}) {
    answer = {body.data(), static_cast<int>(body.size()), nullptr};
    sink->OnComplete(this, &status);
  }
  static void __stdcall Uninit(IHttpClient* client) {
    auto& self = *static_cast<FakeHttp*>(client);
    self.uninitThread = GetCurrentThreadId();
    self.uninitialised.Set();
  }

  bool starts = true;
  int closed = 0;
  IHttpTaskCallback* sink = nullptr;
  HttpAnswer answer{};
  DWORD uninitThread = 0;
  win::CEvent uninitialised{win::EventReset::Manual};
};

}  // namespace tidex::test
