// The sinks connected to one element. UI thread.
#pragma once

#include <suite/VistrelSite.h>

#include <initializer_list>
#include <vector>

#include "win/Com.h"

namespace vistrel {

class CEventSource {
 public:
  bool HasSinks() const { return !m_connections.empty(); }
  // The cookie.
  DWORD Connect(IDispatch& sink);
  bool Disconnect(DWORD cookie);
  void DisconnectAll() { std::exchange(m_connections, {}); }

  // False when a sink refused the default action. The caller keeps `sender`, and with it this object, alive.
  bool Fire(DISPID event, std::initializer_list<DWORD> numbers, Isite& sender);
  // The same, to one sink.
  static bool FireAt(IDispatch& sink, DISPID event, std::initializer_list<DWORD> numbers, Isite& sender);

  // Appends each connected sink that `sinks` does not hold yet.
  void CollectSinks(std::vector<ComPtr<IDispatch>>& sinks) const;

 private:
  struct Connection {
    DWORD cookie;
    ComPtr<IDispatch> sink;
  };

  std::vector<Connection> m_connections;
};

}  // namespace vistrel
