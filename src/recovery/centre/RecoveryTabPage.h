// One tab page of the recovery centre, as the centre sees it: it builds itself into the centre's content element and
// reloads what it shows whenever it is told that it is selected. UI thread.
#pragma once

#include <memory>

#include "core/ui/Element.h"
#include "recovery/tabs/TabSelChangeCallback.h"

namespace tidex {

class IRecoveryTabPage : public ITabSelChangeCallback {
 public:
  // Called once. False when the page could not be built; its root, if it has one, is then of no use.
  virtual bool Create(const CElement& parent, const RECT& rect) = 0;
  // Empty before a Create that found one.
  virtual CElement RootElement() const = 0;
};

// Wraps one of the recovery pages, which share the shape of IRecoveryTabPage without deriving from it. `GetRoot` is
// the page's accessor of its root element.
template <class Page, auto GetRoot>
class CRecoveryTabPage final : public IRecoveryTabPage {
 public:
  bool Create(const CElement& parent, const RECT& rect) override { return m_page.Create(parent, rect); }
  CElement RootElement() const override { return (m_page.*GetRoot)(); }
  void OnTabSelected() override { m_page.OnTabSelected(); }
  void OnTabUnselected() override { m_page.OnTabUnselected(); }

 private:
  Page m_page;
};

}  // namespace tidex
