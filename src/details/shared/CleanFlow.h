// One clean after another, as a dialog starts and follows them: the request to the page's engine, the proxy that brings
// the reports back, and what became of each item. It knows nothing of elements. When the page ends, a running clean
// goes on in the engine, but the flow and its observer hear nothing more of it. UI thread only.
#pragma once

#include <map>

#include "core/threads/SwitchMainThreadHelper.h"
#include "core/ui/PageLife.h"
#include "data/items/ItemBase.h"

namespace tidex {

enum class CleanOperation {
  Clean,
  TerminateAndClean,  // ends the programs that hold the items first
  CleanSelection,     // uninstalls programs in one run
};

enum class CleanOutcome {
  Cleaned,
  Held,    // by a running program; the item stays pending
  Failed,  // also for an item that the run ended without reaching
};

struct CleanedAmount {
  LONGLONG size = 0;
  LONGLONG count = 0;
};

// The item reports also come for the children of the items handed over. Their item is never null.
class ICleanObserver {
 public:
  virtual void OnItemCleanBegin(IItem* item) = 0;
  virtual void OnItemCleanEnd(IItem* item, CleanOutcome outcome) = 0;
  // By now every item handed over has had its end report, and only held ones are pending.
  virtual void OnCleanEnd() = 0;

 protected:
  ~ICleanObserver() = default;
};

class CCleanFlow final : private IUIDataCallback {
 public:
  enum class Route {
    OwnPostingProxy,
    OwnSendingProxy,  // the engine waits for each report to be handled
    PageProxy,
  };

  CCleanFlow(ICleanObserver& observer, Route route);
  ~CCleanFlow();

  // False, with nothing changed, when there is no engine or no item or the engine is busy. No report arrives before
  // this returns, so a dialog locks itself only after a true answer and has nothing to undo after a refusal.
  // The engine cleans checked items only: an unchecked one is checked until its end report.
  [[nodiscard]] bool Start(CleanOperation operation, ItemList items);

  // From an accepted request until its last report.
  bool IsRunning() const { return m_running; }
  // Of the latest accepted request.
  CleanOperation Operation() const { return m_operation; }

  // The items that were handed over and are neither cleaned nor failed.
  const ItemList& PendingItems() const { return m_pending; }
  bool HasPendingItems() const { return !m_pending.empty(); }
  // Stops waiting for the pending items and answers them. A running clean goes on and still reports.
  ItemList GiveUp();

  // What the latest clean removed from the item; the item's own figures are those of all its cleans together.
  CleanedAmount AmountCleaned(IItem* item) const;
  // Stores the bytes that it freed there as the last clean; after a failure, only when a part did go.
  void RecordFreedSize(IItem* item, CleanOutcome outcome) const;
  // Whether an item that was cleaned since the last call needs a restart.
  bool TakeRestartRequest();

 private:
  void OnBegin(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG value1, LONGLONG value2) override;
  void OnEnd(DATA_CALLBACK_TYPE kind, IItem* item, LONGLONG result, LONGLONG value2) override;

  CSwitchMainThreadHelper* EnsureCallbackProxy(CleanOperation operation);
  void RemoveCleanListeners();
  void OnPageEnd();
  void FinishItem(IItem* item, CleanOutcome outcome);
  void FinishRun();

  ICleanObserver& m_observer;
  const Route m_route;
  ComPtr<CSwitchMainThreadHelper> m_proxy;
  ScopedListener m_listener;
  ScopedListener m_programListener;

  bool m_running = false;
  bool m_restartNeeded = false;
  CleanOperation m_operation = CleanOperation::Clean;
  ItemList m_pending;
  ItemList m_unreported;
  ItemList m_checkedForClean;
  std::map<IItem*, CleanedAmount> m_cleanedBefore;
  CPageLife::CSubscription m_pageEnd = CPageLife::GetInstance().OnPageEnd([this] { OnPageEnd(); });
};

// Unchecks every item with its children and empties the list.
void UncheckAllItems(ItemList& items);

}  // namespace tidex
