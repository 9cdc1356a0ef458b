/*
 * Runs a row of tabs in which selecting a tab switches pages and hovering over one slides the
 * indicator. Attach collects and advises the tabs, then selects the first one. State events from
 * the tabs lead either to Select, which puts the indicator under the tab at once, or to SlideTo,
 * which sets m_targetLeft and starts a timer. Each tick moves the indicator closer and stops the
 * timer on arrival.
 */
#include "core/ui/VistrelUITabbar.h"

#include <algorithm>
#include <cstdlib>

#include "core/ui/Dpi.h"
#include "core/ui/ElementHelpers.h"
#include "core/ui/UiTimerService.h"
#include "win/Geometry.h"
#include "win/Guard.h"

namespace tidex {
namespace {

constexpr UINT kTickMs = 40;
constexpr int kLongestStep = 30;
constexpr int kSnapDistance = 2;
constexpr int kIndicatorHeight = 4;

CElement PageOf(const CElement& tab) {
  return tab ? CElement(tab.UserValue<Isite>()) : CElement();
}

}  // namespace

int StepIndicatorLeft(int left, int target) {
  // With unscaled distances, a slide from 0 to 100 goes 30, 60, 80, 90, 95, 97, 100. Halving a
  // distance of 1 gives 0, so without the snap the indicator would never arrive.
  const int next = left - std::clamp((left - target) / 2, ScaleForDpi(-kLongestStep), ScaleForDpi(kLongestStep));
  return std::abs(next - target) <= ScaleForDpi(kSnapDistance) ? target : next;
}

// Mends advises and a slide timer that pointed at a freed bar: both end with it.
CVistrelUITabbar::~CVistrelUITabbar() {
  StopSliding();
}

bool CVistrelUITabbar::Attach(const CElement& container, const CElement& indicator, ElementId initialTab,
                              IVistrelUITabbarCallback* callback) {
  if (!container || m_container) return false;
  m_container = container;
  m_indicator = indicator;
  m_callback = callback;

  for (const CElement& child : container.Children()) {
    // Other children get no sink and no map entry, so they can never be selected.
    if (!child.As<Isite_tabitem>()) continue;
    m_adviser.Advise(child, *this);
    m_tabs.emplace(child.Id().value, child);
  }
  // Comes last because it needs m_tabs and may call the callback. An unknown id leaves the bar
  // without a selection, and Attach still succeeds.
  SelectTab(initialTab);
  return true;
}

void CVistrelUITabbar::SelectTab(ElementId id) {
  if (const auto tab = m_tabs.find(id.value); tab != m_tabs.end()) Select(tab->second, PageOrder::HideFirst);
}

HRESULT CVistrelUITabbar::OnSiteStateEvent(StateChange change, const CElement& sender) {
  if (!sender || !m_tabs.contains(sender.Id().value)) return S_OK;
  if (change.Gained(vistrel::kStateHover)) {
    SlideTo(sender);
  } else if (change.Lost(vistrel::kStateHover)) {
    // When the pointer leaves a tab, the indicator returns to the selected one.
    SlideTo(m_selected);
  } else if (change.Gained(vistrel::kStateSelected)) {
    Select(sender, PageOrder::ByDirection);
  }
  return S_OK;
}

void CVistrelUITabbar::Select(const CElement& tab, PageOrder order) {
  if (tab == m_selected) return;
  if (!m_callback || m_callback->OnTabChanged(m_selected, tab) != E_ABORT) SwitchPages(tab, order);
  // Set before SetSelected, so that a selection event for this same tab ends at the first check of
  // Select.
  m_selected = tab;
  tab.SetSelected(true);

  if (!m_indicator) return;
  const RECT rect = tab.Rect();
  MoveIndicator({rect.left, rect.bottom, rect.right, rect.bottom + ScaleForDpi(kIndicatorHeight)});
}

void CVistrelUITabbar::SwitchPages(const CElement& tab, PageOrder order) const {
  const CElement oldPage = PageOf(m_selected);
  const CElement newPage = PageOf(tab);
  // With no former tab, or one at the same index, the old page is hidden first. Two tabs may share
  // a page: showing and then hiding it would leave it hidden, so that case changes nothing here.
  if (order == PageOrder::ByDirection && m_selected && tab.Index() != m_selected.Index()) {
    // On screen the new page comes first, so that the background never shows between the two.
    if (!oldPage || !newPage || oldPage == newPage) return;
    ShowElement(newPage, true);
    ShowElement(oldPage, false);
    return;
  }
  ShowElement(oldPage, false);
  ShowElement(newPage, true);
}

void CVistrelUITabbar::MoveIndicator(const RECT& rect) const {
  m_indicator.SetRect(rect);
  m_container.Redraw();
}

void CVistrelUITabbar::SlideTo(const CElement& tab) {
  // Mends an indicator that, with no tab selected, slid on to the bar's left edge once the pointer left: it stops.
  if (!m_indicator || !tab) return StopSliding();
  const RECT target = tab.Rect();
  const RECT current = m_indicator.Rect();
  m_targetLeft = target.left;
  if (target.left != current.left || target.right != current.right) {
    // TickProc is the key for all bars, so a slide here stops one that runs in another bar.
    UiTimerService::GetInstance().Register(TickProc, this, kTickMs);
  }
}

void CVistrelUITabbar::StopSliding() {
  UiTimerService::GetInstance().Unregister(TickProc, this);
}

void CVistrelUITabbar::OnTick() {
  // Read afresh at each tick, so the slide goes on from wherever the indicator stands.
  const RECT rect = m_indicator.Rect();
  const int left = StepIndicatorLeft(rect.left, m_targetLeft);
  MoveIndicator(win::Offset(rect, left - rect.left, 0));
  if (left == m_targetLeft) StopSliding();
}

void CVistrelUITabbar::TickProc(void* context) {
  // Keeps an exception from passing into the engine's timer code, which makes this call.
  win::Guard([context] { static_cast<CVistrelUITabbar*>(context)->OnTick(); });
}

}  // namespace tidex
