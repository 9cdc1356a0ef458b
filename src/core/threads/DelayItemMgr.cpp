#include "core/threads/DelayItemMgr.h"

#include <mutex>

#include "core/threads/UIThreadWindow.h"
#include "win/Thread.h"

namespace tidex {
namespace {

constexpr DWORD kHurriedPauseMs = 1;

}  // namespace

CDelayItemMgr& CDelayItemMgr::GetInstance() {
  // Mends a worker outliving an unload: never freed, and the window has pinned the library.
  static auto* const queue = new CDelayItemMgr;
  return *queue;
}

CDelayItemMgr::CDelayItemMgr() : m_window(CUIThreadWindow::GetInstance()) {}

void CDelayItemMgr::SetOwner(IDelayItemMgrCallback* owner) {
  // Mends a worker waiting for ever on the start event of an owner that is gone and can no longer signal it.
  if (!m_owner) SignalEvent();
  m_owner = WeakTarget(owner);
}

bool CDelayItemMgr::IsOwner(const IDelayItemMgrCallback* owner) const {
  return owner && owner == m_owner.get();
}

void CDelayItemMgr::SetInterval(DWORD milliseconds) {
  std::scoped_lock lock(m_lock);
  m_interval = milliseconds;
}

bool CDelayItemMgr::Push(bool begin, DATA_CALLBACK_TYPE kind, LONGLONG value1, LONGLONG value2,
                         IDelayItemMgrCallback* owner, IItem* item) {
  if (!IsOwner(owner)) return false;
  if (kind == DATA_CALLBACK_TYPE::Scan) m_accepting = begin;
  if (kind == DATA_CALLBACK_TYPE::ScanItem && !m_accepting) return false;

  std::scoped_lock lock(m_lock);
  Append({begin, kind, item, owner, value1, value2});
  if (!begin && item && item->GetType() == ItemType::Category) {
    m_pacing = false;
    m_pendingCategoryId = item->GetId();
  }
  EnsureWorker();
  return true;
}

void CDelayItemMgr::Append(DelayItemData record) {
  // Mends a record delivered to an owner that is gone: each record watches its owner.
  auto owner = WeakTarget(record.owner);
  std::scoped_lock lock(m_lock);
  m_queue.push_back({std::move(record), std::move(owner), ++m_lastSerial});
}

void CDelayItemMgr::EnsureWorker() {
  std::scoped_lock lock(m_lock);
  if (!m_workerRunning) m_workerRunning = static_cast<bool>(win::StartThread([this] { DelayItemThreadProc(); }));
}

void CDelayItemMgr::Clear() {
  m_accepting = false;
  std::deque<Queued> dropped;  // their items are released outside the lock
  std::scoped_lock lock(m_lock);
  dropped.swap(m_queue);
}

void CDelayItemMgr::EnsureEvent() {
  std::scoped_lock lock(m_lock);
  if (!m_startEvent) m_startEvent = std::make_shared<win::CEvent>();
}

void CDelayItemMgr::SignalEvent() {
  std::scoped_lock lock(m_lock);
  if (m_startEvent) m_startEvent->Set();
}

void CDelayItemMgr::DelayItemThreadProc() {
  while (const auto queued = PeekOrRetire()) {
    WaitForStartEvent();
    m_window.Send([&] { Deliver(*queued); });
    Remove(queued->serial);
    if (const auto pause = ChoosePause(queued->record)) Sleep(*pause);
  }
}

// Retiring under the lock that Append takes means that no record is left without a worker.
std::optional<CDelayItemMgr::Queued> CDelayItemMgr::PeekOrRetire() {
  std::scoped_lock lock(m_lock);
  if (!m_queue.empty()) return m_queue.front();
  m_workerRunning = false;
  return std::nullopt;
}

// Mends closing the start event outside the lock while the UI thread makes or signals it.
void CDelayItemMgr::WaitForStartEvent() {
  std::unique_lock lock(m_lock);
  const auto event = m_startEvent;
  if (!event) return;
  lock.unlock();
  event->Wait();
  lock.lock();
  m_startEvent.reset();
}

void CDelayItemMgr::Deliver(const Queued& queued) {
  if (!IsOwner(queued.owner.get())) return;
  const DelayItemData& record = queued.record;
  queued.owner->OnDelayItem(record.begin, record.kind, record.item.Get(), record.value1, record.value2);
}

// Mends losing a new record after a clear: only the very record delivered is removed, by its serial.
void CDelayItemMgr::Remove(uint64_t serial) {
  std::scoped_lock lock(m_lock);
  if (!m_queue.empty() && m_queue.front().serial == serial) m_queue.pop_front();
}

// Nothing means going on at once.
std::optional<DWORD> CDelayItemMgr::ChoosePause(const DelayItemData& delivered) {
  IItem* const item = delivered.item.Get();
  const bool showedNothing = item && !item->IsInstalled();

  std::scoped_lock lock(m_lock);
  if (!delivered.begin && delivered.kind == DATA_CALLBACK_TYPE::Scan) {
    m_pacing = true;
    return std::nullopt;
  }
  if (!delivered.begin && item && !m_pendingCategoryId.empty() && m_pendingCategoryId == item->GetId()) {
    m_pacing = true;
    m_pendingCategoryId.clear();
  } else if (showedNothing) {
    return std::nullopt;
  }
  return m_pacing ? m_interval : kHurriedPauseMs;
}

}  // namespace tidex
