// Turns the children of an element into a row of tabs, with an indicator that follows the pointer. UI thread.
// The owner stores each tab's page element (an Isite*, which it keeps alive) as the tab's user value.
#pragma once

#include <map>

#include "core/ui/AtlAdviser.h"
#include "core/ui/Element.h"
#include "core/ui/SiteEventSink.h"

namespace tidex {

class IVistrelUITabbarCallback {
 public:
  // Called before the pages are switched; `previous` is empty the first time. E_ABORT leaves the pages as they are,
  // but the selection and the indicator still move.
  virtual HRESULT OnTabChanged(const CElement& previous, const CElement& next) = 0;

 protected:
  ~IVistrelUITabbarCallback() = default;
};

// Where the indicator's left edge goes in one tick: half the way, within a speed limit, snapping when it is close.
int StepIndicatorLeft(int left, int target);

class CVistrelUITabbar : private CSiteEventSink {
 public:
  CVistrelUITabbar() = default;
  ~CVistrelUITabbar() override;

  // The indicator and the callback are optional. False without a container, and when the bar already has one.
  bool Attach(const CElement& container, const CElement& indicator, ElementId initialTab,
              IVistrelUITabbarCallback* callback);

  // Nothing happens for the selected tab or an unknown id.
  void SelectTab(ElementId id);

 private:
  // A tab that the user selects shows its page before the old one goes, when it stands in another place of the row.
  enum class PageOrder { HideFirst, ByDirection };

  HRESULT OnSiteStateEvent(StateChange change, const CElement& sender) override;

  void Select(const CElement& tab, PageOrder order);
  void SwitchPages(const CElement& tab, PageOrder order) const;
  void MoveIndicator(const RECT& rect) const;
  void SlideTo(const CElement& tab);
  void StopSliding();
  void OnTick();
  static void CALLBACK TickProc(void* context);

  CElement m_container;
  CElement m_indicator;
  CElement m_selected;
  IVistrelUITabbarCallback* m_callback = nullptr;
  std::map<WORD, CElement> m_tabs;
  int m_targetLeft = 0;
  CAtlAdviser m_adviser;
};

}  // namespace tidex
