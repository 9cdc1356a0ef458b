#include "details/shared/CleanFlow.h"

#include <algorithm>
#include <utility>

#include "data/engine/DataEngineHolder.h"

namespace tidex {
namespace {

using Kind = DATA_CALLBACK_TYPE;

bool IsItemReport(Kind kind) {
  return kind == Kind::CleanItem || kind == Kind::TerminateAndCleanItem;
}

CleanOutcome OutcomeOf(LONGLONG result) {
  if (result == kItemHeld) return CleanOutcome::Held;
  return result < 0 ? CleanOutcome::Failed : CleanOutcome::Cleaned;
}

bool RemoveCleanItem(ItemList& items, IItem* item) {
  const auto found = std::find(items.begin(), items.end(), item);
  if (found == items.end()) return false;
  items.erase(found);
  return true;
}

ItemList CheckUncheckedItems(const ItemList& items) {
  ItemList checked;
  for (const auto& item : items) {
    if (item->GetCheck()) continue;
    item->SetCheck(TRUE, TRUE);
    checked.push_back(item);
  }
  return checked;
}

void NoteCleanedAmounts(const ItemList& items, std::map<IItem*, CleanedAmount>& amounts) {
  for (const auto& item : items) {
    amounts[item.Get()] = {item->GetCleanedSize(), item->GetCleanedCount()};
    NoteCleanedAmounts(GetItemChildren(item.Get()), amounts);
  }
}

bool Request(IDataEngine& engine, CleanOperation operation, const ItemList& items, IDataCallback* callback) {
  std::vector<IItem*> pointers;
  for (const auto& item : items) pointers.push_back(item.Get());
  const int count = static_cast<int>(pointers.size());

  constexpr BOOL kAsync = TRUE;
  switch (operation) {
    case CleanOperation::Clean:
      return engine.Clean(pointers.data(), count, kAsync, callback);
    case CleanOperation::TerminateAndClean:
      return engine.TerminateAndClean(pointers.data(), count, kAsync, callback);
    case CleanOperation::CleanSelection:
      return engine.CleanSelection(pointers.data(), count, kAsync, callback);
  }
  return false;
}

}  // namespace

void UncheckAllItems(ItemList& items) {
  for (const auto& item : items) item->SetCheck(FALSE, TRUE);
  items.clear();
}

CCleanFlow::CCleanFlow(ICleanObserver& observer, Route route) : m_observer(observer), m_route(route) {}

// A check that outlived the dialog would put the item into the next one-key clean.
CCleanFlow::~CCleanFlow() {
  UncheckAllItems(m_checkedForClean);
}

bool CCleanFlow::Start(CleanOperation operation, ItemList items) {
  const auto engine = GetDataEngineHolder().GetEngine();
  // Mends a finding left checked, and so removed by the next one-key clean, when there is no engine to take it.
  if (m_running || !engine || items.empty()) return false;

  std::map<IItem*, CleanedAmount> cleanedBefore;
  NoteCleanedAmounts(items, cleanedBefore);
  ItemList checkedForClean = CheckUncheckedItems(items);
  if (!Request(*engine.Get(), operation, items, EnsureCallbackProxy(operation))) {
    // Mends a finding left checked, and so removed by the next one-key clean, when no engine takes the request.
    RemoveCleanListeners();
    UncheckAllItems(checkedForClean);
    return false;
  }

  m_running = true;
  m_operation = operation;
  m_cleanedBefore = std::move(cleanedBefore);
  m_checkedForClean = std::move(checkedForClean);
  m_unreported = items;
  m_pending = std::move(items);
  return true;
}

ItemList CCleanFlow::GiveUp() {
  return std::exchange(m_pending, {});
}

CleanedAmount CCleanFlow::AmountCleaned(IItem* item) const {
  const auto before = m_cleanedBefore.find(item);
  if (before == m_cleanedBefore.end()) return {};
  return {item->GetCleanedSize() - before->second.size, item->GetCleanedCount() - before->second.count};
}

void CCleanFlow::RecordFreedSize(IItem* item, CleanOutcome outcome) const {
  if (item->GetUnit() != ItemUnit::Bytes) return;
  // Mends counting an earlier clean again: the cleaned size is cumulative, so only what this clean added counts.
  const LONGLONG freed = AmountCleaned(item).size;
  if (outcome == CleanOutcome::Cleaned || freed > 0) GetDataEngineHolder().RecordLastClean(freed);
}

bool CCleanFlow::TakeRestartRequest() {
  return std::exchange(m_restartNeeded, false);
}

CSwitchMainThreadHelper* CCleanFlow::EnsureCallbackProxy(CleanOperation operation) {
  using Mode = CSwitchMainThreadHelper::Mode;
  const auto pageProxy = GetDataEngineHolder().GetProxy();
  if (m_route == Route::PageProxy) {
    m_proxy = pageProxy;
  } else if (!m_proxy) {
    m_proxy = win::MakeCom<CSwitchMainThreadHelper>(m_route == Route::OwnSendingProxy ? Mode::Sending : Mode::Posting);
  }
  m_listener.Listen(m_proxy.Get(), *this,
                    {Kind::Clean, Kind::CleanItem, Kind::TerminateAndClean, Kind::TerminateAndCleanItem});

  // Mends an uninstall that never ended: programs report to the scan's callback, so that one is heard too.
  if (operation == CleanOperation::CleanSelection && m_route != Route::PageProxy) {
    m_programListener.Listen(pageProxy.Get(), *this, {Kind::CleanItem});
  }
  return m_proxy.Get();
}

void CCleanFlow::RemoveCleanListeners() {
  m_listener.Reset();
  m_programListener.Reset();
}

// The engine's worker must not wait for a dialog that is about to go: the page's Close waits for the worker.
void CCleanFlow::OnPageEnd() {
  RemoveCleanListeners();
  if (m_proxy && m_route != Route::PageProxy) m_proxy->Disconnect();
}

// Reports about anything else, such as the engine's own holder of a clean set, are of no use to a dialog.
void CCleanFlow::OnBegin(Kind kind, IItem* item, LONGLONG, LONGLONG) {
  if (IsItemReport(kind) && m_cleanedBefore.contains(item)) m_observer.OnItemCleanBegin(item);
}

void CCleanFlow::OnEnd(Kind kind, IItem* item, LONGLONG result, LONGLONG) {
  if (!IsItemReport(kind)) {
    FinishRun();
  } else if (m_cleanedBefore.contains(item)) {
    FinishItem(item, OutcomeOf(result));
  }
}

void CCleanFlow::FinishItem(IItem* item, CleanOutcome outcome) {
  if (RemoveCleanItem(m_checkedForClean, item)) item->SetCheck(FALSE, TRUE);
  const bool handedOver = RemoveCleanItem(m_unreported, item);
  RemoveCleanItem(m_pending, item);
  if (handedOver && outcome == CleanOutcome::Held) m_pending.emplace_back(item);
  if (outcome == CleanOutcome::Cleaned && item->NeedsReboot()) m_restartNeeded = true;
  m_observer.OnItemCleanEnd(item, outcome);
}

void CCleanFlow::FinishRun() {
  for (const auto& item : ItemList(m_unreported)) FinishItem(item.Get(), CleanOutcome::Failed);
  RemoveCleanListeners();
  m_running = false;
  m_observer.OnCleanEnd();
}

}  // namespace tidex
