// What we expect of Wirehop.dll, the suite's HTTP client. Requests are built and sent on any thread and complete on a
// thread of the module, possibly before Send has returned.
#pragma once

#include <windows.h>

enum class HttpMethod : int {
  Post = 2,
};

enum class HttpState : int {
  Completed = 2,
  Failed = 3,
};

struct HttpStatus {
  HttpState state;
  int error;
  int detailError;  // more exact than `error` when it is not 0
};

// Points into the request.
struct HttpAnswer {
  const char* body;
  int length;
  const char* headers;  // may be null
};

struct IHttpRequest;

struct IHttpTaskCallback {
  // Called once for a request that started.
  virtual void STDMETHODCALLTYPE OnComplete(IHttpRequest* request, const HttpStatus* status) = 0;

 protected:
  ~IHttpTaskCallback() = default;
};

struct IHttpRequest {
  // Names: "timeout" (seconds), "gzip" and "ungzip" (0 or 1).
  virtual void STDMETHODCALLTYPE SetOption(const char* name, int value) = 0;
  virtual void STDMETHODCALLTYPE SetCallback(IHttpTaskCallback* callback) = 0;
  virtual void STDMETHODCALLTYPE AddField(const wchar_t* name, const wchar_t* value) = 0;
  virtual void STDMETHODCALLTYPE AddBytesField(const wchar_t* name, const void* bytes, int length, int reserved1,
                                               int reserved2) = 0;
  // FALSE when the request did not start; the callback is then never called.
  virtual BOOL STDMETHODCALLTYPE Send(HttpMethod method, const wchar_t* address) = 0;
  virtual const HttpAnswer* STDMETHODCALLTYPE GetAnswer() = 0;
  // Ends the request: from its completion, or when it never started.
  virtual void STDMETHODCALLTYPE Close() = 0;

 protected:
  ~IHttpRequest() = default;
};

struct IHttpClient {
  virtual IHttpRequest* STDMETHODCALLTYPE CreateRequest() = 0;

 protected:
  ~IHttpClient() = default;
};

using HttpInitFn = IHttpClient*(__stdcall*)();
// Only when no request of the client is in flight, and not from a completion.
using HttpUninitFn = void(__stdcall*)(IHttpClient* client);
