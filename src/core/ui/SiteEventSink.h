// The base of whatever listens to elements of the UI engine. UI thread.
//
// The engine holds a small relay object, not the listener, so a listener may be destroyed at any time, even inside
// one of its handlers and with connections still standing. No exception reaches the engine.
#pragma once

#include <memory>
#include <vector>

#include "core/ui/Element.h"
#include "core/ui/PressGuard.h"

namespace tidex {

// The state bits (vistrel::kState...) that an element gained and lost.
struct StateChange {
  DWORD gained = 0;
  DWORD lost = 0;

  bool Gained(DWORD bit) const { return (gained & bit) != 0; }
  bool Lost(DWORD bit) const { return (lost & bit) != 0; }
};

class CSiteEventSink {
 public:
  CSiteEventSink(const CSiteEventSink&) = delete;
  CSiteEventSink& operator=(const CSiteEventSink&) = delete;

  // What is handed to an element's connection point.
  Isite_events* EventInterface() const;

  // For a button that removes or changes the user's things: its clicks reach OnSiteCommand only for a press that the
  // button stood for (CPressGuard); any other is refused. Once a button, for as long as the button stays in its window
  // and this sink lives; an empty element is skipped. Like a connection, it changes nothing that the sink's own
  // handlers see.
  void GuardPresses(const CElement& button) const;

 protected:
  CSiteEventSink();
  virtual ~CSiteEventSink();

  // A handler answers E_ABORT to refuse the engine's default action, else S_OK.

  // Every message of an element. Hands clicks and notifications to the two handlers below.
  virtual HRESULT OnSiteEvent(UINT message, WPARAM wParam, LPARAM lParam, const CElement& sender);
  virtual HRESULT OnSiteCommand(ElementId /*id*/, const CElement& /*sender*/) { return S_OK; }
  // From a list or tree, wParam is the row (CElement::FromParam) and lParam a vistrel::Notice.
  virtual HRESULT OnSiteNotify(WPARAM, LPARAM, const CElement& /*sender*/) { return S_OK; }
  virtual HRESULT OnSiteStateEvent(StateChange, const CElement& /*sender*/) { return S_OK; }

  // No handler is called after this. For a destructor whose work makes elements send events.
  void StopListening();

 private:
  class CRelay;

  bool IsRefusedPress(const CElement& sender) const;

  ComPtr<CRelay> m_relay;
  mutable std::vector<std::unique_ptr<CPressGuard>> m_pressGuards;
};

}  // namespace tidex
