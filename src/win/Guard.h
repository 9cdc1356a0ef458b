// Exceptions stop at the boundary: exports, interface operations, event sinks, and window, timer and thread
// procedures run their bodies through one of these guards.
#pragma once

#include <windows.h>

#include <type_traits>

namespace win {

// Throws the result as a _com_error.
[[noreturn]] void ThrowHResult(HRESULT result);

inline void ThrowIfFailed(HRESULT result) {
  if (FAILED(result)) ThrowHResult(result);
}

// The HRESULT that stands for the exception being handled. Only for use inside a catch block.
HRESULT ResultFromCaughtException() noexcept;

// The body's result, or the one that stands for what it threw.
template <class Body>
HRESULT GuardHResult(Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return ResultFromCaughtException();
  }
}

// The body's result, or `fallback` when it threw.
template <class Body>
std::invoke_result_t<Body> Guard(std::invoke_result_t<Body> fallback, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return fallback;
  }
}

// For a body without a result. False when it threw.
template <class Body>
bool Guard(Body&& body) noexcept {
  return Guard(false, [&] {
    body();
    return true;
  });
}

}  // namespace win
