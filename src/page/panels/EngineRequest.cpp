#include "page/panels/EngineRequest.h"

#include <utility>

namespace tidex {

void CEngineRequest::Start(std::function<bool()> attempt, std::function<void()> giveUp) {
  Cancel();
  m_attempt = std::move(attempt);
  m_giveUp = std::move(giveUp);
  m_attemptsLeft = kAttempts;
  Attempt();
}

void CEngineRequest::Attempt() {
  if (m_attempt()) return;
  if (--m_attemptsLeft > 0 && m_retry.Start(m_pauseMs, [this] { Attempt(); })) return;
  std::exchange(m_giveUp, nullptr)();
}

}  // namespace tidex
