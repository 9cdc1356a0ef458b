// What we expect of Sweeper\MarkwipeEx.dll, the engine for the cookies of one web domain. Calls block.
#pragma once

#include <windows.h>

#include <cstdint>

// Lives as long as its module.
struct ISearchCookieEngine {
  virtual int STDMETHODCALLTYPE Scan(const wchar_t* domain, int* count, int64_t* size) = 0;
  virtual int STDMETHODCALLTYPE Clean(const wchar_t* domain) = 0;
  // The text is empty past the last entry.
  virtual int STDMETHODCALLTYPE GetEntry(const wchar_t* domain, int index, wchar_t* text, int capacity) = 0;

 protected:
  ~ISearchCookieEngine() = default;
};

using CreateInterfaceX2Fn = ISearchCookieEngine*(__stdcall*)();
