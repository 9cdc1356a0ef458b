// Undoing something when a scope ends.
#pragma once

#include <utility>

namespace win {

template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : m_action(std::move(action)) {}
  ~ScopeExit() {
    if (m_armed) m_action();
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

  void Dismiss() { m_armed = false; }

 private:
  Action m_action;
  bool m_armed = true;
};

// Gives a variable a value for the length of a scope.
template <class T>
class [[nodiscard]] ScopedValue {
 public:
  ScopedValue(T& variable, T value) : m_variable(variable), m_previous(std::exchange(variable, std::move(value))) {}
  ~ScopedValue() { m_variable = std::move(m_previous); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& m_variable;
  T m_previous;
};

}  // namespace win
