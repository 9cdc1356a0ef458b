// The panel that runs a clean. The engine's reports go through the delayed-item queue, so that the list empties tile
// by tile and group by group, always from the top. UI thread.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/threads/DelayItemMgr.h"
#include "core/threads/SwitchMainThreadHelper.h"
#include "page/panels/BasePanel.h"
#include "page/panels/CleanTally.h"
#include "page/panels/EngineRequest.h"
#include "page/panels/RaisedPriority.h"

namespace tidex {

class CCleanPanel final : public CBasePanel, public IUIDataCallback, public IDelayItemMgrCallback {
 public:
  CCleanPanel(const CElement& parent, const RECT& rect, IMainDlgCallback& owner);

  // Starts a clean.
  void Show() override;
  void Hide() override;
  PanelId GetPanelId() const override { return PanelId::Clean; }
  ElementId GetElementId() const override;
  void OnEngineClosing() override;

 private:
  void StartClean();
  void FinishClean(bool ran);
  void StopCleaning();

  // The engine's reports.
  void OnBegin(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) override;
  void OnEnd(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) override;
  void OnItemCleaned(IItem* item, HRESULT outcome);
  void OnCleanEnded();
  void QueueUncheckedSoftwareRows(IItem* after);
  void Queue(bool begin, DATA_CALLBACK_TYPE kind, IItem* item, HRESULT outcome = S_OK);

  // The same reports, as the queue gives them back.
  void OnDelayItem(bool begin, DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) override;
  void DropCategory(IItem* category);
  void DropFinding(IItem* finding, IItem* category);

  CTopPanel& m_top;
  std::optional<CCleanTally> m_tally;  // while a clean runs
  LONGLONG m_sizeBefore = 0;

  std::set<std::wstring> m_endedCategories;
  std::wstring m_awaitedCategory;  // the queue stands still until the engine ends it

  std::optional<CRaisedPriority> m_priority;
  CEngineRequest m_request;
  ScopedListener m_listener;
};

}  // namespace tidex
