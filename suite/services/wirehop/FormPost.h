// One blocking HTTP POST of a form, over WinINet. Any thread.
#pragma once

#include <suite/Wirehop.h>

#include <optional>
#include <string>
#include <string_view>

namespace wirehop {

struct Address {
  // Nothing for anything but an http or https address.
  static std::optional<Address> Parse(const std::wstring& text);

  std::wstring host;
  WORD port = 0;
  bool secure = false;
  std::wstring pathAndQuery;
};

struct Response {
  HttpStatus status{};  // a failure carries the HTTP status, or else the system's error, as `error`
  std::string body;
};

void AppendFormField(std::string& form, std::string_view name, std::string_view value);
Response PostForm(const Address& address, const std::string& form, DWORD timeoutMs);

}  // namespace wirehop
