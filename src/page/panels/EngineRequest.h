// A request that the data engine may refuse because it is busy: it is made up to three times, with a pause between.
// Destroying the object drops a waiting attempt. UI thread.
#pragma once

#include <functional>

#include "core/threads/DelayCall.h"

namespace tidex {

class CEngineRequest {
 public:
  static constexpr int kAttempts = 3;
  static constexpr UINT kPauseMs = 3000;

  explicit CEngineRequest(UINT pauseMs = kPauseMs) : m_pauseMs(pauseMs) {}

  // Makes the first attempt at once. `attempt` answers whether the engine took the request; `giveUp` runs after the
  // last refusal.
  void Start(std::function<bool()> attempt, std::function<void()> giveUp);
  void Cancel() { m_retry.Cancel(); }
  // Between a refusal and the next attempt.
  bool IsWaiting() const { return m_retry.IsPending(); }

 private:
  void Attempt();

  const UINT m_pauseMs;
  std::function<bool()> m_attempt;
  std::function<void()> m_giveUp;
  int m_attemptsLeft = 0;
  ScopedDelayCall m_retry;
};

}  // namespace tidex
