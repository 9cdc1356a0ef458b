// What all panels share: their element, their place in it, the page, and the events they listen to. UI thread.
#pragma once

#include "core/ui/AtlAdviser.h"
#include "core/ui/Element.h"
#include "core/ui/SiteEventSink.h"
#include "page/panels/MainDlgCallback.h"
#include "page/panels/Panel.h"

namespace tidex {

class CBasePanel : public IPanel, public CSiteEventSink {
 public:
  bool Create() override;
  // Without an element these three do nothing.
  void Show() override { SetVisible(true); }
  void Hide() override { SetVisible(false); }
  void SetVisible(bool visible) override;

  CElement GetSite() const override { return m_site; }
  RECT GetRect() const override { return m_rect; }
  CElement GetParentSite() const override { return m_parent; }

  void OnCommand(PageNotice, int) override {}
  void OnEngineClosing() override {}

  int GetStateA() const override { return m_stateA; }
  int GetStateB() const override { return m_stateB; }

 protected:
  // The panel's element is searched below `parent` and placed at `rect`.
  CBasePanel(const CElement& parent, const RECT& rect, IMainDlgCallback& owner);

  // Hears the element's events for as long as the panel lives. An empty element is skipped.
  void Advise(const CElement& element) { m_adviser.Advise(element, *this); }

  IMainDlgCallback& m_owner;
  const CElement m_parent;
  CElement m_site;
  RECT m_rect;
  int m_stateA = 0;
  int m_stateB = 0;

 private:
  CAtlAdviser m_adviser;
};

}  // namespace tidex
