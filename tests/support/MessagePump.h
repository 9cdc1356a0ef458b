// Waiting on the UI thread while its messages and timers keep arriving.
#pragma once

#include <windows.h>

#include <functional>

namespace tidex::test {

// Only a failing test waits this long.
inline constexpr DWORD kPatienceMs = 60'000;

// Dispatches messages until the condition holds. False when the time ran out first.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs = kPatienceMs);

// Dispatches the messages that are waiting now.
void PumpPending();

// Dispatches messages until a timer set now for that time has fired, and with it every timer that was due earlier.
// For showing that something does not happen.
void PumpPast(UINT milliseconds);

}  // namespace tidex::test
