// The configuration service on a loopback port. It checks each request's form and token by itself, and refuses a wrong
// one as the real service would. One for the process, since the library reads its settings once.
#pragma once

#include <winsock2.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace tidex::test {

class CCloudServer {
 public:
  struct Reply {
    std::string body;
    int status = 200;
    bool held = false;  // until Release
  };

  // Starts it, and names it in the suite's settings.
  static CCloudServer& Get();

  // Lets held replies go, and forgets replies and queries.
  void Reset();
  // A query without a reply of its own gets a good answer that holds nothing.
  void SetReply(const std::string& name, Reply reply);
  void Release();

  // The names of the well-signed queries so far, without the advertisement's.
  std::vector<std::string> Queries();
  bool WaitForQuery(const std::string& name);

 private:
  CCloudServer();
  void Serve(SOCKET connection);
  Reply Answer(const std::string& request);

  std::mutex m_lock;
  std::condition_variable m_changed;
  std::map<std::string, Reply> m_replies;
  std::vector<std::string> m_queries;
  int m_releases = 0;
};

}  // namespace tidex::test
