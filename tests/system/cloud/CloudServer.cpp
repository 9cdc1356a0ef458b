#include "CloudServer.h"

#include <wincrypt.h>

#include <algorithm>
#include <chrono>
#include <regex>

#include "kit/SuitePaths.h"
#include "support/CloudAnswers.h"
#include "win/Format.h"
#include "win/Profile.h"
#include "win/Strings.h"
#include "win/Thread.h"

namespace tidex::test {
namespace {

constexpr char kKey[] = "00112233445566778899aabbccddeeff";

// The system's MD5, not the library's.
std::string Md5Text(const std::string& bytes) {
  HCRYPTPROV provider = 0;
  HCRYPTHASH hash = 0;
  BYTE digest[16] = {};
  DWORD size = sizeof(digest);
  CryptAcquireContextW(&provider, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT);
  CryptCreateHash(provider, CALG_MD5, 0, 0, &hash);
  CryptHashData(hash, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), 0);
  CryptGetHashParam(hash, HP_HASHVAL, digest, &size, 0);
  CryptDestroyHash(hash);
  CryptReleaseContext(provider, 0);
  std::wstring text;
  for (const BYTE byte : digest) text += win::Format(L"%02x", byte);
  return win::ToUtf8(text);
}

std::string Unescape(std::string text) {
  for (size_t at = 0; (at = text.find('%', at)) != text.npos; ++at) {
    text.replace(at, 3, 1, static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16)));
  }
  return text;
}

std::string ReadRequest(SOCKET connection) {
  std::string request;
  char block[4096];
  for (int read; (read = recv(connection, block, sizeof(block), 0)) > 0;) {
    request.append(block, read);
    const size_t headEnd = request.find("\r\n\r\n");
    const size_t length = request.find("Content-Length:");
    if (headEnd != request.npos && request.size() >= headEnd + 4 + std::stoul(request.substr(length + 15))) break;
  }
  return request;
}

// Empty for a request that is not as it should be.
std::string CheckedQueryName(const std::string& request) {
  static const std::regex kAddress(R"(POST /client/query2\?&m=cleansoft&t=(-?\d+)&s=znyukd_oalxefcvh HTTP/1\.1)");
  static const std::regex kForm(R"(format=json&token=(\w{32})&params=(.*))");
  static const std::regex kParams(
      R"re(\{"nonce":(-?\d+),"queries":\[\{"path":"/QL/cleansoft/(\w+)","version":1\}\],"timestamp":\d{10}\})re");
  const std::string firstLine = request.substr(0, request.find('\r'));
  const std::string body = Unescape(request.substr(request.rfind('\n') + 1));
  std::smatch address, form, params;
  const bool good = std::regex_match(firstLine, address, kAddress) && std::regex_match(body, form, kForm) &&
                    std::regex_match(form[2].first, form[2].second, params, kParams) && params[1] == address[1] &&
                    form[1] == Md5Text(form[2].str() + kKey);
  return good ? params[2].str() : std::string();
}

}  // namespace

CCloudServer& CCloudServer::Get() {
  static CCloudServer& server = *new CCloudServer;  // its threads run until the process ends
  return server;
}

CCloudServer::CCloudServer() {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  const SOCKET listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int size = sizeof(address);
  bind(listener, reinterpret_cast<sockaddr*>(&address), size);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  listen(listener, SOMAXCONN);
  win::StartThread([this, listener] {
    for (SOCKET connection; (connection = accept(listener, nullptr, nullptr)) != INVALID_SOCKET;) {
      win::StartThread([this, connection] { Serve(connection); });
    }
  });

  const std::wstring settings = kit::SuitePath(L"Config\\ZelkTidexSettings.ini");
  win::WriteProfileText(settings, L"Addresses", L"CloudQuery",
                        win::Format(L"http://127.0.0.1:%u/client/query2?", ntohs(address.sin_port)));
  win::WriteProfileText(settings, L"Cloud", L"SigningKey", win::FromUtf8(kKey));
}

void CCloudServer::Reset() {
  Release();
  std::scoped_lock lock(m_lock);
  m_replies.clear();
  m_queries.clear();
}

void CCloudServer::SetReply(const std::string& name, Reply reply) {
  std::scoped_lock lock(m_lock);
  m_replies[name] = std::move(reply);
}

void CCloudServer::Release() {
  std::scoped_lock lock(m_lock);
  ++m_releases;
  m_changed.notify_all();
}

std::vector<std::string> CCloudServer::Queries() {
  std::scoped_lock lock(m_lock);
  std::vector<std::string> queries = m_queries;
  std::erase(queries, "ad");
  return queries;
}

bool CCloudServer::WaitForQuery(const std::string& name) {
  std::unique_lock lock(m_lock);
  return m_changed.wait_for(lock, std::chrono::seconds(30), [&] { return std::ranges::count(m_queries, name) > 0; });
}

void CCloudServer::Serve(SOCKET connection) {
  const Reply reply = Answer(ReadRequest(connection));
  const std::string response = "HTTP/1.1 " + std::to_string(reply.status) +
                               " \r\nConnection: close\r\nContent-Length: " + std::to_string(reply.body.size()) +
                               "\r\n\r\n" + reply.body;
  send(connection, response.data(), response.size(), 0);
  closesocket(connection);
}

CCloudServer::Reply CCloudServer::Answer(const std::string& request) {
  const std::string name = CheckedQueryName(request);
  if (name.empty()) return {EncodeCloudAnswer(R"({"errno":403})")};

  std::unique_lock lock(m_lock);
  m_queries.push_back(name);
  m_changed.notify_all();
  const Reply reply = m_replies.try_emplace(name, Reply{EncodeCloudAnswer("{}")}).first->second;
  if (reply.held) m_changed.wait(lock, [this, before = m_releases] { return m_releases != before; });
  return reply;
}

}  // namespace tidex::test
