#include "core/ui/PageLife.h"

#include <utility>
#include <vector>

#include "win/Guard.h"

namespace tidex {

struct CPageLife::CSubscription::Entry {
  std::function<void()> onEnd;
  bool live = true;
};

CPageLife::CSubscription& CPageLife::CSubscription::operator=(CSubscription&& other) noexcept {
  if (this != &other) {
    Reset();
    m_life = std::exchange(other.m_life, nullptr);
    m_entry = std::move(other.m_entry);
  }
  return *this;
}

CPageLife::CSubscription::operator bool() const {
  return m_entry && m_entry->live;
}

void CPageLife::CSubscription::Reset() {
  const std::shared_ptr<Entry> entry = std::move(m_entry);
  if (!entry) return;
  entry->live = false;
  m_life->m_entries.remove(entry);
  m_life = nullptr;
}

CPageLife& CPageLife::GetInstance() {
  static CPageLife life;
  return life;
}

CPageLife::CSubscription CPageLife::OnPageEnd(std::function<void()> onEnd) {
  auto entry = std::make_shared<CSubscription::Entry>();
  entry->onEnd = std::move(onEnd);
  m_entries.push_back(entry);
  return CSubscription(this, std::move(entry));
}

void CPageLife::EndPage() {
  // Each subscriber hears once: those that stay subscribed are heard of no more.
  std::vector<std::shared_ptr<CSubscription::Entry>> ending(m_entries.rbegin(), m_entries.rend());
  for (const auto& entry : ending) {
    if (!entry->live) continue;
    entry->live = false;
    m_entries.remove(entry);
    win::Guard([&] { entry->onEnd(); });
  }
}

}  // namespace tidex
