/*
 * Keeps the list of event sinks of one element and calls them through IDispatch. Connect gives out
 * the cookie that Disconnect later takes to end the connection. Fire builds one argument array and
 * passes it to the connected sinks in turn; a refusal makes the result false but does not keep the
 * remaining sinks from being called. Sinks may connect and disconnect while an event is under way.
 */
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
  // Holds the sink until the entry is erased. Its last release can run the sink's own code, which
  // may call back here and must find the vector in order.
  const ComPtr<IDispatch> releasedLast = found->sink;
  m_connections.erase(found);
  return true;
}

namespace {

// Dispatch arguments go last to first.
std::vector<VARIANT> MakeArguments(std::initializer_list<DWORD> numbers, Isite& sender) {
  // The sender goes first and so arrives as the last parameter: numbers {1, 2} are stored as
  // sender, 2, 1. No reference is taken for it, so it must outlive the array.
  std::vector<VARIANT> arguments(1);
  V_VT(&arguments[0]) = VT_UNKNOWN;
  V_UNKNOWN(&arguments[0]) = &sender;
  for (const DWORD number : numbers | std::views::reverse) {
    VARIANT& argument = arguments.emplace_back();
    V_VT(&argument) = VT_UI4;
    V_UI4(&argument) = number;
  }
  return arguments;
}

bool Invoke(IDispatch& sink, DISPID event, std::vector<VARIANT>& arguments) {
  DISPPARAMS parameters{.rgvarg = arguments.data(), .cArgs = arguments.size()};
  _variant_t answer;
  sink.Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, &answer, nullptr, nullptr);
  // An answer left empty means consent; a sink refuses by answering E_ABORT.
  return V_VT(&answer) == VT_EMPTY || V_I4(&answer) != E_ABORT;
}

}  // namespace

bool CEventSource::Fire(DISPID event, std::initializer_list<DWORD> numbers, Isite& sender) {
  if (!HasSinks()) return true;
  std::vector<VARIANT> arguments = MakeArguments(numbers, sender);
  std::vector<DWORD> cookies;
  // Walks over cookies, not the vector itself, because a sink that connects or disconnects would
  // invalidate its iterators. A sink added meanwhile misses this event.
  for (const Connection& connection : m_connections) cookies.push_back(connection.cookie);
  bool allowed = true;
  for (const DWORD cookie : cookies) {
    // An earlier sink may have disconnected this one.
    const auto found = std::ranges::find(m_connections, cookie, &Connection::cookie);
    if (found == m_connections.end()) continue;
    // This reference keeps a sink alive that disconnects itself during the call.
    const ComPtr<IDispatch> sink = found->sink;
    if (!Invoke(*sink.Get(), event, arguments)) allowed = false;
  }
  return allowed;
}

bool CEventSource::FireAt(IDispatch& sink, DISPID event, std::initializer_list<DWORD> numbers, Isite& sender) {
  const ComPtr<IDispatch> alive(&sink);
  std::vector<VARIANT> arguments = MakeArguments(numbers, sender);
  return Invoke(sink, event, arguments);
}

void CEventSource::CollectSinks(std::vector<ComPtr<IDispatch>>& sinks) const {
  for (const Connection& connection : m_connections) {
    if (std::ranges::find(sinks, connection.sink) == sinks.end()) sinks.push_back(connection.sink);
  }
}

}  // namespace vistrel
