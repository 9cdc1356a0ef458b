#include "FormPost.h"

#include <wininet.h>

#include <cctype>

#include "win/Handles.h"

namespace wirehop {
namespace {

using UniqueInternet = win::UniqueResource<HINTERNET, InternetCloseHandle>;

Response Failure(DWORD error) {
  return {{HttpState::Failed, static_cast<int>(error), 0}};
}

void AppendEscaped(std::string& form, std::string_view bytes) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  for (const unsigned char byte : bytes) {
    if (byte < 0x80 && std::isalnum(byte)) {
      form += byte;
    } else {
      form += {'%', kDigits[byte >> 4], kDigits[byte & 0xF]};
    }
  }
}

Response ReadResponse(HINTERNET request) {
  DWORD status = 0, size = sizeof(status);
  HttpQueryInfoW(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr);
  if (status != HTTP_STATUS_OK) return Failure(status);

  Response response{{HttpState::Completed, 0, 0}};
  char block[16 * 1024];
  for (DWORD read = 0;; response.body.append(block, read)) {
    if (!InternetReadFile(request, block, sizeof(block), &read)) return Failure(GetLastError());
    if (read == 0) return response;
  }
}

}  // namespace

std::optional<Address> Address::Parse(const std::wstring& text) {
  // A length without a buffer asks for a pointer into the text; the path then takes in the query.
  URL_COMPONENTSW parts{.dwStructSize = sizeof(parts), .dwHostNameLength = 1, .dwUrlPathLength = 1};
  if (!InternetCrackUrlW(text.c_str(), 0, 0, &parts) || !parts.lpszHostName) return std::nullopt;
  if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) return std::nullopt;
  return Address{{parts.lpszHostName, parts.dwHostNameLength},
                 parts.nPort,
                 parts.nScheme == INTERNET_SCHEME_HTTPS,
                 parts.lpszUrlPath ? parts.lpszUrlPath : L"/"};
}

void AppendFormField(std::string& form, std::string_view name, std::string_view value) {
  if (!form.empty()) form += '&';
  AppendEscaped(form, name);
  form += '=';
  AppendEscaped(form, value);
}

Response PostForm(const Address& address, const std::string& form, DWORD timeoutMs) {
  const UniqueInternet session(InternetOpenW(L"Wirehop", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
  if (!session) return Failure(GetLastError());
  for (const DWORD option :
       {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT}) {
    InternetSetOptionW(session.get(), option, &timeoutMs, sizeof(timeoutMs));
  }
  const UniqueInternet connection(InternetConnectW(session.get(), address.host.c_str(), address.port, nullptr, nullptr,
                                                   INTERNET_SERVICE_HTTP, 0, 0));
  if (!connection) return Failure(GetLastError());

  const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_COOKIES |
                      INTERNET_FLAG_NO_UI | (address.secure ? INTERNET_FLAG_SECURE : 0);
  const UniqueInternet request(
      HttpOpenRequestW(connection.get(), L"POST", address.pathAndQuery.c_str(), nullptr, nullptr, nullptr, flags, 0));
  constexpr std::wstring_view kHeaders = L"Content-Type: application/x-www-form-urlencoded\r\n";
  if (!request ||
      !HttpSendRequestW(request.get(), kHeaders.data(), kHeaders.size(), const_cast<char*>(form.data()), form.size())) {
    return Failure(GetLastError());
  }
  return ReadResponse(request.get());
}

}  // namespace wirehop
