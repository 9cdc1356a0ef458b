#include "page/animation/AnimMgr.h"

#include <vector>

#include "win/Guard.h"

namespace tidex {

CAnimMgr& CAnimMgr::Instance() {
  // Never freed: its animations hold elements, and the UI engine may be unloaded before this library.
  static CAnimMgr& instance = *new CAnimMgr;
  return instance;
}

bool CAnimMgr::Add(int id, std::unique_ptr<IAnimationStyle> style, IAnimateCallback* owner) {
  if (!style || Contains(id)) return false;
  style->SetId(id);
  style->SetCallback(this);
  m_entries.emplace(id, Entry{std::move(style), owner});
  return true;
}

bool CAnimMgr::Start(int id) {
  if (!Contains(id)) return false;
  m_entries.at(id).style->Start();
  m_timer.Start();
  return true;
}

bool CAnimMgr::Remove(int id) {
  const auto entry = m_entries.extract(id);
  if (!entry) return false;
  if (m_entries.empty()) m_timer.Stop();
  // Owners remove their animations while they are being destroyed.
  win::Guard([&] { entry.mapped().style->Finish(); });
  return true;
}

template <class Predicate>
void CAnimMgr::RemoveIf(Predicate matches) {
  for (auto next = m_entries.begin(); next != m_entries.end();) {
    const int id = next->first;
    if (matches(next->second)) Remove(id);
    next = m_entries.upper_bound(id);
  }
}

void CAnimMgr::RemoveAllOf(const IAnimateCallback* owner) {
  RemoveIf([owner](const Entry& entry) { return entry.owner == owner; });
}

void CAnimMgr::RemoveEnded() {
  RemoveIf([](const Entry& entry) { return entry.ended; });
}

void CAnimMgr::OnAnimTimer() {
  // Mends ticking styles that a callback removed: each is kept while ticking, and a removed one no longer runs.
  std::vector<std::shared_ptr<IAnimationStyle>> styles;
  for (const auto& [id, entry] : m_entries) styles.push_back(entry.style);
  for (const auto& style : styles) {
    if (style->IsRunning()) win::Guard([&] { style->OnTick(); });
  }
  RemoveEnded();
}

void CAnimMgr::OnAnimateStep(IAnimationStyle& style, int id) {
  if (IAnimateCallback* owner = m_entries.at(id).owner) owner->OnAnimateStep(style, id);
}

void CAnimMgr::OnAnimateEnd(IAnimationStyle& style, int id, AnimationEnd end) {
  Entry& entry = m_entries.at(id);
  entry.ended = true;
  if (entry.owner) entry.owner->OnAnimateEnd(style, id, end);
}

bool CAnimationScope::Run(int id, std::unique_ptr<IAnimationStyle> style) {
  CAnimMgr& manager = CAnimMgr::Instance();
  const IAnimationStyle* const added = style.get();
  if (!manager.Add(id, std::move(style), &m_owner)) return false;
  manager.Start(id);
  if (added->IsRunning() && manager.IsTicking()) return true;
  manager.Remove(id);
  return false;
}

void CAnimationScope::Remove(int id) {
  CAnimMgr& manager = CAnimMgr::Instance();
  if (manager.Contains(id) && manager.m_entries.at(id).owner == &m_owner) manager.Remove(id);
}

}  // namespace tidex
