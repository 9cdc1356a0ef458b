// The suite's HTTP module and one client of it. Any thread, but it must not be destroyed on one of the module's own.
#pragma once

#include <suite/Wirehop.h>

#include <memory>
#include <string>

#include "win/Handles.h"

namespace tidex {

class CHttpModule {
 public:
  // Null without Wirehop.dll, its exports or a client.
  static std::shared_ptr<CHttpModule> Load();

  CHttpModule(win::UniqueModule module, IHttpClient& client, HttpUninitFn uninit)
      : m_module(std::move(module)), m_client(client), m_uninit(uninit) {}
  ~CHttpModule() { m_uninit(&m_client); }
  CHttpModule(const CHttpModule&) = delete;
  CHttpModule& operator=(const CHttpModule&) = delete;

  IHttpClient& Client() const { return m_client; }

 private:
  const win::UniqueModule m_module;
  IHttpClient& m_client;
  const HttpUninitFn m_uninit;
};

// Where requests go, and through what.
struct CloudService {
  std::shared_ptr<CHttpModule> http;
  std::wstring address;  // ends in "client/query2?"; empty turns the cloud off
  std::wstring signingKey;
};

}  // namespace tidex
