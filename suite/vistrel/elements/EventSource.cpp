#include "vistrel/elements/EventSource.h"

#include <algorithm>
#include <ranges>

namespace vistrel {

DWORD CEventSource::Connect(IDispatch& sink) {
  // Cookies are never reused, so a stale one cannot end somebody else's connection.
  static DWORD lastCookie = 0;
  m_connections.push_back({++lastCookie, &sink});
  return lastCookie;
}

bool CEventSource::Disconnect(DWORD cookie) {
  const auto found = std::ranges::find(m_connections, cookie, &Connection::cookie);
  if (found == m_connections.end()) return false;
  const ComPtr<IDispatch> releasedLast = found->sink;
  m_connections.erase(found);
  return true;
}

bool CEventSource::Fire(DISPID event, std::initializer_list<DWORD> numbers, Isite& sender) {
  if (!HasSinks()) return true;

  // Dispatch arguments go last to first.
  std::vector<VARIANT> arguments(1);
  V_VT(&arguments[0]) = VT_UNKNOWN;
  V_UNKNOWN(&arguments[0]) = &sender;
  for (const DWORD number : numbers | std::views::reverse) {
    VARIANT& argument = arguments.emplace_back();
    V_VT(&argument) = VT_UI4;
    V_UI4(&argument) = number;
  }

  std::vector<DWORD> cookies;
  for (const Connection& connection : m_connections) cookies.push_back(connection.cookie);
  bool allowed = true;
  for (const DWORD cookie : cookies) {
    // An earlier sink may have disconnected this one.
    const auto found = std::ranges::find(m_connections, cookie, &Connection::cookie);
    if (found == m_connections.end()) continue;
    const ComPtr<IDispatch> sink = found->sink;
    DISPPARAMS parameters{.rgvarg = arguments.data(), .cArgs = arguments.size()};
    _variant_t answer;
    sink->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, &answer, nullptr, nullptr);
    if (V_VT(&answer) != VT_EMPTY && V_I4(&answer) == E_ABORT) allowed = false;
  }
  return allowed;
}

}  // namespace vistrel
