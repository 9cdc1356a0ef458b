#include "core/threads/DelayCall.h"

#include <mutex>
#include <utility>

#include "win/Guard.h"
#include "win/Module.h"

namespace tidex {

CDelayCall& CDelayCall::GetInstance() {
  // Never freed: owners of calls may be destroyed as late as the process's end.
  static auto* const service = new CDelayCall;
  return *service;
}

CDelayCall::TimerId CDelayCall::SetTimer(UINT milliseconds, std::function<void()> callback, bool repeat) {
  auto shared = std::make_shared<std::function<void()>>(std::move(callback));
  const UINT_PTR systemId = ::SetTimer(nullptr, 0, milliseconds, &TimerProc);
  if (systemId == 0) return 0;

  std::scoped_lock lock(m_lock);
  // Mends a timer firing into a library that the host has freed: the first timer pins the library.
  if (m_lastId == 0) win::PinCurrentModule();
  // Mends cancelling a call that has run killing a later one that got its system id: ids of our own are never reused.
  const TimerId id = ++m_lastId;
  m_entries.insert_or_assign(systemId, Entry{id, std::move(shared), repeat});
  m_systemIds.emplace(id, systemId);
  return id;
}

void CDelayCall::KillTimer(TimerId* id) {
  decltype(m_entries)::node_type entry;  // outlives the lock: what the callback owns may cancel calls as it goes
  std::scoped_lock lock(m_lock);
  const auto known = m_systemIds.extract(std::exchange(*id, 0));
  if (!known) return;
  ::KillTimer(nullptr, known.mapped());
  entry = m_entries.extract(known.mapped());
}

bool CDelayCall::IsScheduled(TimerId id) {
  std::scoped_lock lock(m_lock);
  return m_systemIds.contains(id);
}

void CALLBACK CDelayCall::TimerProc(HWND, UINT, UINT_PTR systemId, DWORD) {
  win::Guard([systemId] { GetInstance().Fire(systemId); });
}

void CDelayCall::Fire(UINT_PTR systemId) {
  std::unique_lock lock(m_lock);
  const auto found = m_entries.find(systemId);
  if (found == m_entries.end()) return;
  Entry entry = found->second;
  lock.unlock();

  if (!entry.repeat) KillTimer(&entry.id);
  (*entry.callback)();
}

bool ScopedDelayCall::Start(UINT milliseconds, std::function<void()> callback) {
  Cancel();
  m_id = CDelayCall::GetInstance().SetTimer(milliseconds, std::move(callback), false);
  return m_id != 0;
}

bool ScopedDelayCall::StartRepeating(UINT milliseconds, std::function<void()> callback) {
  Cancel();
  m_id = CDelayCall::GetInstance().SetTimer(milliseconds, std::move(callback), true);
  return m_id != 0;
}

void ScopedDelayCall::Cancel() {
  if (m_id != 0) CDelayCall::GetInstance().KillTimer(&m_id);
}

bool ScopedDelayCall::IsPending() const {
  return CDelayCall::GetInstance().IsScheduled(m_id);
}

}  // namespace tidex
