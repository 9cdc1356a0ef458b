// Connections between elements and their listeners. UI thread.
#pragma once

#include <vector>

#include "core/ui/Element.h"
#include "core/ui/SiteEventSink.h"

namespace tidex {

// Owns connections and undoes them all at once. It keeps each source alive until then.
class CAtlAdviser {
 public:
  CAtlAdviser() = default;
  ~CAtlAdviser() { UnadviseAll(); }
  CAtlAdviser(const CAtlAdviser&) = delete;
  CAtlAdviser& operator=(const CAtlAdviser&) = delete;

  // E_INVALIDARG for an empty source. A failed connection leaves no entry.
  HRESULT Advise(const CElement& source, const CSiteEventSink& sink);
  void UnadviseAll();

 private:
  struct Connection {
    // Mends unadvising a source that may be released: each connection holds its source.
    CElement source;
    DWORD cookie;
  };

  std::vector<Connection> m_connections;
};

// A connection that ends with the element, as suits the rows of a list. Answers its cookie, or 0 when none was made.
// The element's user value is left alone.
DWORD AdviseElement(const CElement& element, const CSiteEventSink& sink);

// Ends the connection whose cookie the caller stored as the element's user value, and clears that value.
void UnadviseElement(const CElement& element);
// Ends the connection whose cookie the element's user value holds, and leaves the value as it is.
void DisconnectElement(const CElement& element);

}  // namespace tidex
