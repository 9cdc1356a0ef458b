#include "vistrel/window/Timer.h"

#include <map>
#include <utility>

#include "win/Guard.h"

namespace vistrel {
namespace {

auto& Ticks() {
  static auto& ticks = *new std::map<UINT_PTR, std::function<void()>>;
  return ticks;
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
  win::Guard([id] {
    const auto found = Ticks().find(id);
    if (found == Ticks().end()) return;
    const std::function<void()> outlivesStop = found->second;
    outlivesStop();
  });
}

}  // namespace

void CTimer::Start(UINT milliseconds, std::function<void()> tick) {
  Stop();
  m_id = SetTimer(nullptr, 0, milliseconds, OnTimer);
  if (m_id) Ticks()[m_id] = std::move(tick);
}

void CTimer::Stop() {
  if (!m_id) return;
  KillTimer(nullptr, m_id);
  Ticks().erase(std::exchange(m_id, 0));
}

}  // namespace vistrel
